/*
 * Start gives the video player and the picture one shared render texture, shuts menus, HUD and
 * interactions off, and lays the whole splash out as one sequence. Its callbacks start the logo
 * and later leave for the main menu, so the timing depends on the sequence and not on the video's
 * progress.
 */
#include "game/UI/Scripts/Misc/SplashScreen.h"

#include <memory>

#include "engine/data/TypeRegistry.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "engine/video/VideoPlayer.h"
#include "game/Audio/AudioService.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Interaction/InteractObject.h"
#include "game/UI/Scripts/MenuService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SplashScreen)

void SplashScreen::ClearTexture() {
    auto texture = std::make_shared<engine::RenderTexture>(glm::ivec2(1280, 720), engine::Color{1, 0, 0, 0});
    if (videoPlayer) videoPlayer->targetTexture = texture;
    if (rawImage) rawImage->setTexture(texture);
}

void SplashScreen::Start() {
    ClearTexture();
    // Asked for here, the video has the second before PlayLogo to get ready.
    if (videoPlayer) videoPlayer->Prepare();
    MenuService::CutsceneForceNoMenu = true;
    MenuService::HideHud(true);
    InteractObject::DisableInteractions(true);

    _sequence = engine::Tweens::CreateSequence();
    _sequence.SetUnscaled();
    _sequence.InsertCallback(1.0f, [this] { PlayLogo(); });
    if (canvasGroup) _sequence.Insert(1.0f, engine::UiTweens::Fade(*canvasGroup, 1.0f, 1.0f));
    // The 8 s zoom would run until 9 s, so it is only about half way when the callback at 5.3 s
    // leaves.
    if (scaler) _sequence.Insert(1.0f, engine::Tweens::ScaleLocal(*scaler, 1.1f, 8.0f).SetEase(engine::Ease::Linear));
    _sequence.InsertCallback(5.3f, [this] { GoToMainMenu(); });
}

void SplashScreen::OnDisable() { _sequence.Kill(false); }

void SplashScreen::PlayLogo() {
    // The video is asked to play whatever its state: the splash does not wait for it.
    if (videoPlayer) videoPlayer->Play();
    AudioService::PlaySound(kLogoSound);
}

void SplashScreen::GoToMainMenu() {
    // The flag is static and would outlast this component, so it is cleared before the change of
    // area.
    MenuService::CutsceneForceNoMenu = false;
    InstanceService::ChangeToMainMenu(true);
}

}  // namespace game
