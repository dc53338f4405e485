#pragma once
// SplashScreen: the studio splash of the first area after boot. It plays the logo video with its
// sound at 1 s, fades the logo in and zooms it slowly, and at 5.3 s changes to the main menu
// without saving. No menu may open while it shows.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class Image;
class Transform;
class VideoPlayer;
}  // namespace engine

namespace game {

class SplashScreen : public engine::Behaviour {
public:
    static constexpr const char* kLogoSound = "audio_logo_splash";

    engine::Sequence _sequence;
    engine::Transform* scaler = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::VideoPlayer* videoPlayer = nullptr;
    engine::Image* rawImage = nullptr;

    static void Describe(engine::Fields<SplashScreen>& f) {
        f("scaler", &SplashScreen::scaler);
        f("canvasGroup", &SplashScreen::canvasGroup);
        f("videoPlayer", &SplashScreen::videoPlayer);
        f("rawImage", &SplashScreen::rawImage);
    }

    void Start() override;
    void OnDisable() override;
    /// Makes a 1280 x 720 render texture, transparent until the video draws into it, and makes
    /// it the video's target and the picture's texture.
    void ClearTexture();

private:
    void PlayLogo();
    void GoToMainMenu();
};

}  // namespace game
