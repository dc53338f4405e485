/*
 * Runs the finale as two chains side by side. Play resets the state and starts the police video;
 * from then on Update polls the current shot and moves to the next one when its video stops or,
 * for the still, when its time is up. The spoken lines advance separately, through handlers that
 * hang themselves on the voice-over service's OnLineFinished event one at a time. BeginDuck starts
 * the second group of lines, and FinishFinale ends both chains, restores the audio and reports
 * through OnFinished.
 */
#include "game/Videos/ArrestVideoPlayer.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "game/Audio/AudioService.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Dialogue/VoiceOverService.h"
#include "game/Utility/RenderTextureExtensions.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ArrestVideoPlayer)

namespace {

constexpr glm::ivec2 kClipSize{1280, 720};

// Both overloads accept null, so a shot or image that was not assigned is skipped instead of
// crashing the chain.
void SetActive(engine::VideoPlayer* player, bool active) {
    if (player) player->gameObject()->SetActive(active);
}

void SetActive(engine::Image* image, bool active) {
    if (image) image->gameObject()->SetActive(active);
}

}  // namespace

void ArrestVideoPlayer::Describe(engine::Fields<ArrestVideoPlayer>& f) {
    f("policeVideoPlayer", &ArrestVideoPlayer::policeVideoPlayer);
    f("manfredVideoPlayer", &ArrestVideoPlayer::manfredVideoPlayer);
    f("sophieVideoPlayer", &ArrestVideoPlayer::sophieVideoPlayer);
    f("borisVideoPlayer", &ArrestVideoPlayer::borisVideoPlayer);
    f("duckVideoPlayer", &ArrestVideoPlayer::duckVideoPlayer);
    f("arrestStillShot", &ArrestVideoPlayer::arrestStillShot);
    f("rainImage", &ArrestVideoPlayer::rainImage);
    f("videoImage", &ArrestVideoPlayer::videoImage);
    f("manfredSprite", &ArrestVideoPlayer::manfredSprite);
    f("sophieSprite", &ArrestVideoPlayer::sophieSprite);
    f("borisSprite", &ArrestVideoPlayer::borisSprite);
    f("manfredSohpieSprite", &ArrestVideoPlayer::manfredSohpieSprite);
    f("manfredBorisSprite", &ArrestVideoPlayer::manfredBorisSprite);
    f("sophieBorisSprite", &ArrestVideoPlayer::sophieBorisSprite);
    f("allSprite", &ArrestVideoPlayer::allSprite);
    f("ForceManfred", &ArrestVideoPlayer::ForceManfred);
    f("ForceSophie", &ArrestVideoPlayer::ForceSophie);
    f("ForceBoris", &ArrestVideoPlayer::ForceBoris);
    f("_arrestMax", &ArrestVideoPlayer::_arrestMax);
}

// --- starting ------------------------------------------------------------------------------------

void ArrestVideoPlayer::Play() {
    // The shared texture is cleared before anything is shown, so a leftover frame of an earlier
    // playback does not flash up.
    ShareTexture();
    gameObject()->SetActive(true);
    _on = true;
    // Must come before StillSprite and ChooseArrestSound, which both read the picked flags set
    // here.
    PickSlots();
    _currentShot = VideoShot::Police;
    _arrestTime = 0.0f;
    _time = 0.0f;
    _canFinish = true;
    if (arrestStillShot) {
        // GrowStill adds to the current scale, so a repeated Play would start from the already
        // enlarged still without this reset.
        arrestStillShot->transform()->setLocalScale(glm::vec3(1.0f));
        arrestStillShot->setSprite(StillSprite());
    }
    _arrestSound = ChooseArrestSound();
    AudioService::PlaySound(_arrestSound);
    environmentMuteSnapshot = AudioService::PlaySound(kMuteSnapshot);
    AudioService::SetMusicType(AudioService::MusicType::C_Finale_SadSong);
    SetActive(videoImage, true);
    SetActive(arrestStillShot, false);
    SetActive(policeVideoPlayer, true);
    if (policeVideoPlayer) policeVideoPlayer->Play();
    // A second Play within the delay would otherwise leave two pending calls, and the first line
    // would be spoken twice.
    _firstLines.Kill();
    // Unscaled time keeps this delay running while the time scale is 0, unlike the still's timer,
    // which counts scaled frame time.
    _firstLines =
        engine::Tweens::DelayedCall(kFirstLineDelay, [this] { StartFirstLines(); }, engine::TweenTime::Unscaled)
            .SetLink(this);
}

// Every shot plays into the one texture the video image shows, cleared to black first.
void ArrestVideoPlayer::ShareTexture() {
    // The police player's own texture wins if it has one; otherwise a black 1280 by 720 texture is
    // made. The players share ownership of it.
    std::shared_ptr<engine::RenderTexture> texture = policeVideoPlayer ? policeVideoPlayer->targetTexture : nullptr;
    if (!texture) texture = std::make_shared<engine::RenderTexture>(kClipSize, engine::Color::Black());
    RenderTextureExtensions::Clear(texture.get(), engine::Color::Black());
    for (engine::VideoPlayer* player :
         {policeVideoPlayer, manfredVideoPlayer, sophieVideoPlayer, borisVideoPlayer, duckVideoPlayer})
        if (player) player->targetTexture = texture;
    if (videoImage) videoImage->setTexture(texture);
}

// The flags are read once per Play, so a story flag that changes during the finale does not alter
// which shots, still or sound are used.
void ArrestVideoPlayer::PickSlots() {
    _pickedManfred = ForceManfred || BoolService::CheckBool(kManfredFlag);
    _pickedSophie = ForceSophie || BoolService::CheckBool(kSophieFlag);
    _pickedBoris = ForceBoris || BoolService::CheckBool(kBorisFlag);
}

// The test for all three must come first and the pairs before the singles: with all three picked,
// the Manfred and Boris pair would match as well. With nobody picked the name is empty.
std::string ArrestVideoPlayer::StillSprite() const {
    if (_pickedManfred && _pickedSophie && _pickedBoris) return allSprite;
    if (_pickedManfred && _pickedBoris) return manfredBorisSprite;
    if (_pickedSophie && _pickedBoris) return sophieBorisSprite;
    if (_pickedManfred && _pickedSophie) return manfredSohpieSprite;
    if (_pickedBoris) return borisSprite;
    if (_pickedManfred) return manfredSprite;
    if (_pickedSophie) return sophieSprite;
    return "";
}

// Counts the picked suspects, whoever they are: Sophie and Boris give 2 and so the second sound.
// Zero picked shares the sound for one.
std::string ArrestVideoPlayer::ChooseArrestSound() const {
    const int picked = int(_pickedManfred) + int(_pickedSophie) + int(_pickedBoris);
    if (picked == 3) return "audio_velt2_arrest3";
    if (picked == 2) return "audio_velt2_arrest2";
    return "audio_velt2_arrest1";
}

void ArrestVideoPlayer::StartFirstLines() {
    // The delayed call can come due after a very short finale has already ended; no line may start
    // then.
    if (!_on) return;
    _subtitles = VideoSubtitles::FromMenuService();
    _subtitles.ShowPanel(true);
    SayLine("velt2_Arrest_line01");
    // OnLineFinished does not tell the handlers which line ended, so only the handler for the line
    // now being spoken should be listening.
    VoiceOverService::OnLineFinished.Add(this, &ArrestVideoPlayer::Line01Finished);
}

// --- the shot chain ------------------------------------------------------------------------------

engine::VideoPlayer* ArrestVideoPlayer::PlayerOf(VideoShot shot) const {
    switch (shot) {
        case VideoShot::Police: return policeVideoPlayer;
        case VideoShot::Manfred: return manfredVideoPlayer;
        case VideoShot::Sophie: return sophieVideoPlayer;
        case VideoShot::Boris: return borisVideoPlayer;
        case VideoShot::Duck: return duckVideoPlayer;
        case VideoShot::Arrest: break;
    }
    return nullptr;
}

// Only the three suspect shots can be picked; the others answer false, and BeginShot does not send
// Arrest or Duck through this test.
bool ArrestVideoPlayer::IsPicked(VideoShot shot) const {
    if (shot == VideoShot::Manfred) return _pickedManfred;
    if (shot == VideoShot::Sophie) return _pickedSophie;
    if (shot == VideoShot::Boris) return _pickedBoris;
    return false;
}

void ArrestVideoPlayer::Update() {
    if (!_on) return;
    _time += engine::Time::deltaTime();
    switch (_currentShot) {
        case VideoShot::Police:
        case VideoShot::Manfred:
        case VideoShot::Sophie:
        case VideoShot::Boris: {
            const engine::VideoPlayer* player = PlayerOf(_currentShot);
            // The next shot is the next enum value, so the order of VideoShot is the order of the
            // finale: Boris (3) leads to Arrest (4). A missing player counts as finished, which
            // keeps the chain from stalling.
            if (!player || !player->IsPlaying()) BeginShot(static_cast<VideoShot>(static_cast<int>(_currentShot) + 1));
            break;
        }
        case VideoShot::Arrest: GrowStill(); break;
        case VideoShot::Duck:
            if ((!duckVideoPlayer || !duckVideoPlayer->IsPlaying()) && _canFinish) FinishFinale();
            break;
    }
}

void ArrestVideoPlayer::BeginShot(VideoShot shot) {
    if (shot == VideoShot::Arrest) BeginArrest();
    else if (shot == VideoShot::Duck) BeginDuck();
    else BeginSlot(shot);
}

// An unpicked slot is passed over in the same frame.
void ArrestVideoPlayer::BeginSlot(VideoShot shot) {
    // Switches off the player of the shot before this one by its enum value. When slots are passed
    // over, each step does this in turn, so the last video that really played is switched off too.
    SetActive(PlayerOf(static_cast<VideoShot>(static_cast<int>(shot) - 1)), false);
    _currentShot = shot;
    if (!IsPicked(shot)) {
        // Recursion ends at Arrest at the latest. With only Boris picked, the end of the police
        // video runs through Manfred and Sophie and starts Boris within one Update.
        BeginShot(static_cast<VideoShot>(static_cast<int>(shot) + 1));
        return;
    }
    engine::VideoPlayer* player = PlayerOf(shot);
    SetActive(player, true);
    if (player) player->Play();
}

void ArrestVideoPlayer::BeginArrest() {
    _currentShot = VideoShot::Arrest;
    SetActive(borisVideoPlayer, false);
    SetActive(videoImage, false);
    SetActive(arrestStillShot, true);
    _subtitles.ShowPanel(false);
    // The closing video is prepared behind the still: the video image is hidden at this point, so
    // nothing drawn into the shared texture is seen before BeginDuck shows it again.
    if (duckVideoPlayer) {
        SetActive(duckVideoPlayer, true);
        duckVideoPlayer->Prepare();
    }
}

void ArrestVideoPlayer::GrowStill() {
    const float dt = engine::Time::deltaTime();
    _arrestTime += dt;
    if (arrestStillShot) {
        engine::Transform& still = *arrestStillShot->transform();
        // Growth is proportional to frame time and so independent of the frame rate: 0.016 per
        // second over 2.5 s takes the scale from 1.0 to about 1.04.
        still.setLocalScale(still.localScale() + glm::vec3(kStillZoomPerSecond * dt));
    }
    if (_arrestTime >= _arrestMax) BeginDuck();
}

void ArrestVideoPlayer::BeginDuck() {
    _currentShot = VideoShot::Duck;
    SetActive(videoImage, true);
    SetActive(arrestStillShot, false);
    SetActive(duckVideoPlayer, true);
    if (duckVideoPlayer) duckVideoPlayer->Play();
    // Fetched anew rather than relying on StartFirstLines, which may not have run yet if the
    // earlier shots were short or missing.
    _subtitles = VideoSubtitles::FromMenuService();
    _subtitles.ShowPanel(true);
    SayLine("velt2_Arrest_line03");
    VoiceOverService::OnLineFinished.Add(this, &ArrestVideoPlayer::Line03Finished);
}

// Takes back what Play set up, in an order that matters at the end: OnFinished comes last, so its
// listeners find IsOn false, the mute snapshot returned and the outside music set.
void ArrestVideoPlayer::FinishFinale() {
    _subtitles.Clear();
    _subtitles.ShowPanel(false);
    StopLineChain();
    gameObject()->SetActive(false);
    _on = false;
    _canFinish = false;
    environmentMuteSnapshot.Return();
    AudioService::SetMusicType(AudioService::MusicType::GP_Outside);
    OnFinished.Invoke();
}

// The event belongs to the voice-over service, not to this component, so handlers left on it could
// be called on a destroyed object.
void ArrestVideoPlayer::OnDestroy() { StopLineChain(); }

// --- the line chain ------------------------------------------------------------------------------

void ArrestVideoPlayer::SayLine(const char* key) {
    // The subtitle is shown even when there is no voice-over service to speak the line.
    if (VoiceOverService::Instance) VoiceOverService::Instance->PlayDialogue(key, nullptr);
    _subtitles.ShowKey(key);
}

void ArrestVideoPlayer::Line01Finished() {
    VoiceOverService::OnLineFinished.Remove(this, &ArrestVideoPlayer::Line01Finished);
    SayLine("velt2_Arrest_line02");
    VoiceOverService::OnLineFinished.Add(this, &ArrestVideoPlayer::Line02Finished);
}

void ArrestVideoPlayer::Line02Finished() {
    VoiceOverService::OnLineFinished.Remove(this, &ArrestVideoPlayer::Line02Finished);
    _subtitles.Clear();
}

void ArrestVideoPlayer::Line03Finished() {
    VoiceOverService::OnLineFinished.Remove(this, &ArrestVideoPlayer::Line03Finished);
    SayLine("velt2_Arrest_line04");
    VoiceOverService::OnLineFinished.Add(this, &ArrestVideoPlayer::Line04Finished);
}

void ArrestVideoPlayer::Line04Finished() {
    VoiceOverService::OnLineFinished.Remove(this, &ArrestVideoPlayer::Line04Finished);
    SayLine("velt2_Arrest_line05");
    VoiceOverService::OnLineFinished.Add(this, &ArrestVideoPlayer::Line05Finished);
}

void ArrestVideoPlayer::Line05Finished() {
    VoiceOverService::OnLineFinished.Remove(this, &ArrestVideoPlayer::Line05Finished);
    _subtitles.Clear();
}

// The duck's video may end while its lines are still spoken: once the finale is over, a line
// still listening would voice the next finale line over whatever plays next.
void ArrestVideoPlayer::StopLineChain() {
    // Which line is being spoken is not recorded, so every handler is removed, including those not
    // currently listening.
    VoiceOverService::OnLineFinished.Remove(this, &ArrestVideoPlayer::Line01Finished);
    VoiceOverService::OnLineFinished.Remove(this, &ArrestVideoPlayer::Line02Finished);
    VoiceOverService::OnLineFinished.Remove(this, &ArrestVideoPlayer::Line03Finished);
    VoiceOverService::OnLineFinished.Remove(this, &ArrestVideoPlayer::Line04Finished);
    VoiceOverService::OnLineFinished.Remove(this, &ArrestVideoPlayer::Line05Finished);
}

}  // namespace game
