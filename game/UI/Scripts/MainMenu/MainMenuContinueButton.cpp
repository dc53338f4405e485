/*
 * Starts the screen fade, switches off the parent object that holds the entries, and leaves
 * loading slot 0 to a delayed call.
 */
#include "game/UI/Scripts/MainMenu/MainMenuContinueButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/Saving/SaveService.h"
#include "engine/ui/Canvas.h"
#include "game/Utility/FadeAnimation.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MainMenuContinueButton)

void MainMenuContinueButton::Describe(engine::Fields<MainMenuContinueButton>& f) { f.Inherit<MainMenuButton>(); }

void MainMenuContinueButton::OnButtonPressed() {
    MainMenuButton::OnButtonPressed();
    if (FadeAnimation* fade = FadeAnimation::Instance.get()) fade->Play(0.5f, -1.0f, 0.0f, 100, false, true, true);
    if (engine::Transform* list = transform()->parent()) list->gameObject()->SetActive(false);
    // The lambda captures nothing, so it does not rely on this entry, which goes inactive together
    // with its parent.
    engine::Tweens::DelayedCall(0.6f, [] { SaveService::LoadSave(0); }, engine::TweenTime::Unscaled);
}

}  // namespace game
