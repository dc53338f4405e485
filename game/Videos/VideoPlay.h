#pragma once
// VideoPlay: a cutscene video with subtitles that appear at given video frames, each voiced by
// the detective (or, in a ghost video, by the pigeon), at most one new subtitle per frame. While
// it plays, the environment is muted and the music is the video's own; it stops when the clip
// ends (a missing or damaged clip ends at once), and OnFinished follows at once, or 2 s later
// for a ghost video, whose player also gives up after more than 40 frames below 10 fps.
//
// The clip is drawn into its player's render texture and shown by `screen` over the game.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "game/Audio/AudioClipHandle.h"
#include "game/Videos/VideoSubtitle.h"
#include "game/Videos/VideoSubtitles.h"

namespace engine {
class Image;
class VideoPlayer;
}  // namespace engine

namespace game {

class AudioClipSO;

class VideoPlay : public engine::Behaviour {
public:
    static constexpr const char* kMuteSnapshot = "A_SN_MX_ENV_muted";
    static constexpr int kMaxDroppedFrames = 40;
    static constexpr float kLowFrameRate = 10.0f;
    static constexpr float kGhostFinishDelay = 2.0f;

    engine::VideoPlayer* videoPlayer = nullptr;
    /// Where the clip shows on screen.
    engine::Image* screen = nullptr;
    const AudioClipSO* audioClip = nullptr;
    bool GhostCutscene = false;
    std::vector<VideoSubtitle> introVideoSubtitles;
    engine::Event<> OnFinished;

    static void Describe(engine::Fields<VideoPlay>& f);

    void Play();
    void Stop();
    void Update() override;
    bool IsPlaying() const { return _isPlaying; }

    /// Development operation: fits the subtitle frames to the clip played at 0.8 of its rate.
    void ReduceFrameRate();

private:
    void ClearTexture();
    void ShowDueSubtitle();
    bool ShouldStop();
    void SwitchOnPostProcessing() const;
    void Finish();

    bool _isPlaying = false;
    AudioClipHandle environmentMuteSnapshot;
    int _droppedFrameRate = 0;
    bool _reducedFrameRate = false;
    std::size_t _currentSubtitleIndex = 0;
    VideoSubtitles _subtitles;
};

}  // namespace game
