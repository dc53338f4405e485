#pragma once
// VideoPlayer: plays an authored clip on the frame clock (real time, so it plays on while the
// game is paused), decoding it with VideoDecoder into its target texture, the same headless and
// in the window, so screenshots show the clip's real frames. A clip is a record naming its file
// under the content folder.
//
// Prepare opens the clip at the next Update and shows its first frame; Play starts it at once
// from the first frame, whether or not it was prepared; IsPlaying holds from Play until the last
// frame has been shown for its time. Each Update (frame step 5) shows the frame due at the time
// played so far, decoding past any it has no time to show; a frame that shows nothing new decodes
// the next picture ahead, so the work of a clip slower than the game is spread. The target
// texture may be swapped or dropped at any time; the picture is scaled to the texture's size.
//
// A clip's soundtrack (ClipSoundtrack) is decoded when the clip is opened and played through the
// audio model on "bus:/SFX" from Play, on the same real-time clock as the frames; it stops when
// the clip ends or is stopped, and when the player is disabled (which stops the clip). It is
// heard through the audio backend in use: SDL2_mixer in the window, the recording one headless.
//
// A missing or damaged clip is logged once and skipped as if it had ended: IsPlaying is false
// from then on (a clip damaged part way ends at its last good frame). A clip whose audio stream
// is missing or damaged is logged once and plays silent.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/data/Record.h"

namespace engine {

class AudioEventInstance;
class RenderTexture;
class VideoDecoder;
struct Sound;

class VideoClip final : public Record {
public:
    std::string file;  // relative to the content folder
    static void Describe(Fields<VideoClip>& f) { f("file", &VideoClip::file); }
};

class VideoPlayer : public Behaviour {
public:
    VideoClip* clip = nullptr;
    static void Describe(Fields<VideoPlayer>& f) { f("clip", &VideoPlayer::clip); }
    VideoPlayer();
    ~VideoPlayer() override;

    void Prepare();
    bool IsPrepared() const { return decoder_ != nullptr; }
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    /// The frame being shown, from 0; -1 before the first Play.
    long frame() const { return frame_; }
    /// The clip's frame rate while playing, 0 otherwise.
    float frameRate() const;
    /// What the video draws into, or none.
    std::shared_ptr<RenderTexture> targetTexture;

    void Update() override;
    void OnDisable() override;

private:
    /// Opens the clip and shows its first frame; false (logged once) when it cannot be played.
    bool Open();
    /// Shows the frame due (or ends the clip); false when the frame shown is still the one due.
    bool AdvanceTo(long due);
    void ShowDecodedFrame();
    void End();
    void LoadSoundtrack();
    void StartSoundtrack();
    void StopSoundtrack();
    std::string ClipName() const;

    std::unique_ptr<VideoDecoder> decoder_;
    const VideoClip* openClip_ = nullptr;    // the clip decoder_ reads
    const VideoClip* failedClip_ = nullptr;  // a clip that could not be played: not tried again
    const VideoClip* soundtrackClip_ = nullptr;  // the clip soundtrack_ was decoded from (none: silent)
    std::shared_ptr<Sound> soundtrack_;
    std::shared_ptr<AudioEventInstance> playingSoundtrack_;
    bool preparing_ = false;
    bool playing_ = false;
    double time_ = 0.0;
    long frame_ = -1;
};

}  // namespace engine
