#pragma once
// ArrestVideoPlayer: the finale. The police arrive (a video), then each accused suspect is led
// away in slot order (a video per picked slot; unpicked slots are passed over), then a still of
// the arrested zooms slowly for 2.5 s, then the detective's closing video; five voiced lines
// run beside it, the first two from 2 s in, the last three from the detective's video on. The
// slots are the story flags "b_velt2_arrest_katja", "b_velt2_arrest_matilda" and
// "b_velt2_arrest_arnaud" (or the editor's force switches). The finale cannot be skipped.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/Audio/AudioClipHandle.h"
#include "game/Videos/VideoSubtitles.h"

namespace engine {
class Image;
class VideoPlayer;
}  // namespace engine

namespace game {

class ArrestVideoPlayer : public engine::Behaviour {
public:
    enum class VideoShot { Police = 0, Manfred = 1, Sophie = 2, Boris = 3, Arrest = 4, Duck = 5 };

    static constexpr const char* kManfredFlag = "b_velt2_arrest_katja";
    static constexpr const char* kSophieFlag = "b_velt2_arrest_matilda";
    static constexpr const char* kBorisFlag = "b_velt2_arrest_arnaud";
    static constexpr const char* kMuteSnapshot = "A_SN_MX_ENV_muted";
    static constexpr float kFirstLineDelay = 2.0f;
    static constexpr float kStillZoomPerSecond = 0.016f;

    engine::VideoPlayer* policeVideoPlayer = nullptr;
    engine::VideoPlayer* manfredVideoPlayer = nullptr;
    engine::VideoPlayer* sophieVideoPlayer = nullptr;
    engine::VideoPlayer* borisVideoPlayer = nullptr;
    engine::VideoPlayer* duckVideoPlayer = nullptr;
    engine::Image* arrestStillShot = nullptr;
    engine::Image* rainImage = nullptr;
    engine::Image* videoImage = nullptr;
    std::string manfredSprite;
    std::string sophieSprite;
    std::string borisSprite;
    std::string manfredSohpieSprite;
    std::string manfredBorisSprite;
    std::string sophieBorisSprite;
    std::string allSprite;
    bool ForceManfred = false;
    bool ForceSophie = false;
    bool ForceBoris = false;
    float _arrestMax = 2.5f;
    engine::Event<> OnFinished;

    static void Describe(engine::Fields<ArrestVideoPlayer>& f);

    void Play();
    void Update() override;
    void OnDestroy() override;

    bool IsOn() const { return _on; }
    VideoShot CurrentShot() const { return _currentShot; }
    /// The arrest sound chosen by the last Play.
    const std::string& ArrestSound() const { return _arrestSound; }

private:
    void PickSlots();
    std::string StillSprite() const;
    std::string ChooseArrestSound() const;
    void ShareTexture();
    void StartFirstLines();
    engine::VideoPlayer* PlayerOf(VideoShot shot) const;
    bool IsPicked(VideoShot shot) const;
    void BeginShot(VideoShot shot);
    void BeginSlot(VideoShot shot);
    void BeginArrest();
    void BeginDuck();
    void GrowStill();
    void FinishFinale();
    void SayLine(const char* key);

    void Line01Finished();
    void Line02Finished();
    void Line03Finished();
    void Line04Finished();
    void Line05Finished();
    void StopLineChain();

    bool _pickedManfred = false;
    bool _pickedSophie = false;
    bool _pickedBoris = false;
    AudioClipHandle environmentMuteSnapshot;
    bool _on = false;
    VideoShot _currentShot = VideoShot::Police;
    float _arrestTime = 0.0f;
    float _time = 0.0f;
    bool _canFinish = true;
    std::string _arrestSound;
    VideoSubtitles _subtitles;
    engine::Tween _firstLines;
};

}  // namespace game
