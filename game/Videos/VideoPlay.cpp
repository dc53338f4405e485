/*
 * Runs a cutscene from start to end: Play readies the texture, subtitle labels, mute snapshot and
 * music, then Update shows due subtitles and checks for the end, and Stop hides the video and
 * raises OnFinished. `_isPlaying` gates Update: Play sets it, and Finish, the last step of Stop,
 * clears it. The labels and the snapshot handle taken in Play are kept so that Finish blanks and
 * returns the same ones.
 */
#include "game/Videos/VideoPlay.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "game/Audio/AudioClipSO.h"
#include "game/Audio/AudioService.h"
#include "game/Dialogue/CharactersService.h"
#include "game/Dialogue/VoiceOverService.h"
#include "game/InstanceAreas/InstanceArea.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Utility/RenderTextureExtensions.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(VideoPlay)

namespace {
// Used only when the player has no texture of its own; one that is already set keeps its size.
constexpr glm::ivec2 kClipSize{1280, 720};
}

void VideoPlay::Describe(engine::Fields<VideoPlay>& f) {
    f("videoPlayer", &VideoPlay::videoPlayer);
    f("screen", &VideoPlay::screen);
    f("audioClip", &VideoPlay::audioClip);
    f("GhostCutscene", &VideoPlay::GhostCutscene);
    f("introVideoSubtitles", &VideoPlay::introVideoSubtitles);
}

void VideoPlay::Play() {
    ClearTexture();
    _subtitles = VideoSubtitles::FromMenuService();
    _subtitles.ShowPanel(true);
    _isPlaying = true;
    if (screen) screen->gameObject()->SetActive(true);
    if (videoPlayer) {
        videoPlayer->gameObject()->SetActive(true);
        videoPlayer->Play();
    }
    _subtitles.Clear();
    _currentSubtitleIndex = 0;
    if (audioClip) AudioService::PlaySound(audioClip);
    SwitchOnPostProcessing();
    environmentMuteSnapshot = AudioService::PlaySound(kMuteSnapshot);
    AudioService::SetMusicType(GhostCutscene ? AudioService::MusicType::C_GhostSong
                                             : AudioService::MusicType::C_Comic_Song);
}

// A fresh texture shows black, not the last frame of whatever played into it before.
void VideoPlay::ClearTexture() {
    if (!videoPlayer) return;
    if (!videoPlayer->targetTexture)
        videoPlayer->targetTexture = std::make_shared<engine::RenderTexture>(kClipSize, engine::Color::Black());
    RenderTextureExtensions::Clear(videoPlayer->targetTexture.get(), engine::Color::Black());
    if (screen) screen->setTexture(videoPlayer->targetTexture);
}

void VideoPlay::SwitchOnPostProcessing() const {
    engine::Camera* camera = engine::Camera::main();
    engine::PostProcessVolume* volume = camera ? camera->GetComponent<engine::PostProcessVolume>() : nullptr;
    if (volume) volume->setEnabled(true);
}

void VideoPlay::Update() {
    if (!_isPlaying) return;
    ShowDueSubtitle();
    if (ShouldStop()) Stop();
}

// The list must be in ascending order of Frame, because only the entry at the index is looked at.
// If entries at 10 and 12 are both due when the video stands at frame 30, the first appears in
// this update and the second in the next.
void VideoPlay::ShowDueSubtitle() {
    if (!videoPlayer || !videoPlayer->IsPlaying() || _currentSubtitleIndex >= introVideoSubtitles.size()) return;
    const VideoSubtitle& next = introVideoSubtitles[_currentSubtitleIndex];
    if (videoPlayer->frame() < next.Frame) return;
    _subtitles.ShowKey(next.SubtitleKey);
    if (!next.SubtitleKey.empty() && VoiceOverService::Instance)
        VoiceOverService::Instance->PlayDialogue(next.SubtitleKey,
                                                 CharactersService::GetCharacter(GhostCutscene ? "Pigeon" : "Duck"));
    ++_currentSubtitleIndex;
}

// A ghost video on a device that cannot keep up is given up rather than shown as a slide show;
// the count is never reset.
bool VideoPlay::ShouldStop() {
    // False without a player, so a video started with none stops at the next Update and OnFinished
    // still comes.
    const bool playing = videoPlayer && videoPlayer->IsPlaying();
    if (GhostCutscene && (!videoPlayer || videoPlayer->frameRate() < kLowFrameRate)) ++_droppedFrameRate;
    // With a limit of 40, the 41st slow update ends the video, whether or not the slow ones came
    // in a row.
    return (_isPlaying && !playing) || _droppedFrameRate > kMaxDroppedFrames;
}

void VideoPlay::Stop() {
    SwitchOnPostProcessing();
    if (videoPlayer) videoPlayer->gameObject()->SetActive(false);
    if (screen) screen->gameObject()->SetActive(false);
    // Listeners of a ghost video are called after Finish has restored the music and cleared the
    // labels; those of the other videos are called before it, while IsPlaying is still true.
    if (GhostCutscene)
        engine::Tweens::DelayedCall(kGhostFinishDelay, [this] { OnFinished.Invoke(); }, engine::TweenTime::Unscaled)
            .SetLink(this);
    else
        OnFinished.Invoke();
    Finish();
}

void VideoPlay::Finish() {
    _subtitles.Clear();
    _subtitles.ShowPanel(false);
    _isPlaying = false;
    environmentMuteSnapshot.Return();
    // Looked up at the end, not remembered from Play, so the music is that of the area current
    // now.
    const InstanceArea* area = InstanceService::CurrentInstance.get();
    AudioService::SetMusicType(area ? area->musicType : AudioService::MusicType::None);
}

// Overwrites the stored frames with the nearest whole number: 100 becomes 80, and 33, at 26.4,
// becomes 26.
void VideoPlay::ReduceFrameRate() {
    for (VideoSubtitle& subtitle : introVideoSubtitles)
        subtitle.Frame = static_cast<int>(std::nearbyint(static_cast<float>(subtitle.Frame) * 0.8f));
    _reducedFrameRate = true;
}

}  // namespace game
