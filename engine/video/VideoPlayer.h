#pragma once
// VideoPlayer: plays an authored video clip on the frame clock (real time, so it plays on while
// the game is paused). A clip is a record {frameCount, frameRate}; headless nothing is decoded,
// the player only counts frames. Prepare readies the clip (done by the next frame); Play starts
// it at once whether or not it was prepared; IsPlaying holds from Play until the last frame.
#include <string>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/data/Record.h"

namespace engine {

class VideoClip final : public Record {
public:
    int frameCount = 0;
    float frameRate = 30.0f;
    static void Describe(Fields<VideoClip>& f) {
        f("frameCount", &VideoClip::frameCount);
        f("frameRate", &VideoClip::frameRate);
    }
};

class VideoPlayer : public Behaviour {
public:
    VideoClip* clip = nullptr;
    static void Describe(Fields<VideoPlayer>& f) { f("clip", &VideoPlayer::clip); }

    void Prepare();
    bool IsPrepared() const { return prepared_; }
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    /// The frame being shown, from 0; -1 before the first Play.
    long frame() const { return frame_; }
    /// The clip's frame rate while playing, 0 otherwise.
    float frameRate() const { return playing_ && clip ? clip->frameRate : 0.0f; }
    /// What the video draws into (a render texture's name); set by the game.
    std::string targetTexture;

    void Update() override;

private:
    bool prepared_ = false;
    bool preparing_ = false;
    bool playing_ = false;
    double time_ = 0.0;
    long frame_ = -1;
};

}  // namespace engine
