/*
 * Reveals the three suspects' results one after another, then waits for the player and leads on to
 * the credits. OnEnable blocks input and the other menus and builds the reveal sequence, whose
 * last callback lets input in. A press then goes through CloseMenu, which saves the settings with
 * the finished flag; when the write reports back, the covers fade in again and GoToCredits changes
 * the area. Both phases share _sequence, so starting one kills the other.
 */
#include "game/Videos/EndStatsMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatics.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Saving/SaveService.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/Utility/SettingsService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(EndStatsMenu)

bool EndStatsMenu::On = false;

// Without this, a run that ended with the menu open would leave On set for the next one.
CASEBOOK_RESET_EACH_RUN([] { EndStatsMenu::On = false; })

void EndStatsMenu::Describe(engine::Fields<EndStatsMenu>& f) {
    f("creditsArea", &EndStatsMenu::creditsArea);
    f("manfredText", &EndStatsMenu::manfredText);
    f("sophieText", &EndStatsMenu::sophieText);
    f("borisText", &EndStatsMenu::borisText);
    f("continueButton", &EndStatsMenu::continueButton);
    f("manfredProfile", &EndStatsMenu::manfredProfile);
    f("sophieProfile", &EndStatsMenu::sophieProfile);
    f("borisProfile", &EndStatsMenu::borisProfile);
    f("manfredGroup", &EndStatsMenu::manfredGroup);
    f("sophieGroup", &EndStatsMenu::sophieGroup);
    f("borisGroup", &EndStatsMenu::borisGroup);
    f("promptGroup", &EndStatsMenu::promptGroup);
}

// --- opening -------------------------------------------------------------------------------------

void EndStatsMenu::OnEnable() {
    UIInput::OnEnable();
    _closing = false;
    On = true;
    InputService::SetActionMap("UI");
    MenuService::PauseMenuUsable = false;
    MenuService::PlayerMenuUsable = false;
    // Input stays off until TakeInput, so a press during the reveal cannot close the menu early.
    DisableInput();
    Reveal();
}

void EndStatsMenu::Reveal() {
    _sequence.Kill();
    _sequence = engine::Tweens::CreateSequence();
    _sequence.SetUnscaled().SetLink(this);
    AppendReveal(manfredGroup, manfredProfile);
    AppendReveal(sophieGroup, sophieProfile);
    AppendReveal(borisGroup, borisProfile);
    // The three reveals take 1 s each, followed by this 1 s pause and the prompt's 0.5 s fade, so
    // input opens after 4.5 s, or after 4 s without a prompt.
    _sequence.AppendInterval(1.0f);
    if (promptGroup) _sequence.Append(engine::UiTweens::Fade(*promptGroup, 1.0f, 0.5f).SetEase(engine::Ease::Linear));
    _sequence.AppendCallback([this] { TakeInput(); });
}

void EndStatsMenu::AppendReveal(engine::CanvasGroup* cover, engine::RectTransform* profile) {
    if (cover) _sequence.Append(engine::UiTweens::Fade(*cover, 0.0f, 1.0f).SetEase(engine::Ease::Linear));
    else _sequence.AppendInterval(1.0f);
    if (profile) _sequence.Join(engine::UiTweens::AnchorPosY(*profile, kProfileY, 1.0f));
}

void EndStatsMenu::TakeInput() {
    if (continueButton) {
        // Removing first keeps the handler registered once, so one press calls it once.
        continueButton->OnPressed.Remove(this, &EndStatsMenu::OnContinuePressed);
        continueButton->OnPressed.Add(this, &EndStatsMenu::OnContinuePressed);
    }
    EnableInput();
}

// --- closing -------------------------------------------------------------------------------------

void EndStatsMenu::AcceptDown() { CloseMenu(); }

void EndStatsMenu::Mouse0Down() { CloseMenu(); }

void EndStatsMenu::OnContinuePressed(BaseButton*) { CloseMenu(); }

void EndStatsMenu::CloseMenu() {
    // Accept, mouse click and button all end up here, and one press may arrive by more than one
    // route. Only the first gets through until the menu is enabled again.
    if (_closing) return;
    _closing = true;
    // Must be set before SaveSettings builds its text, or the stored settings would still say the
    // game is unfinished.
    SettingsService::FinishedGame = true;
    // The write may report back after the menu is gone, so the callback holds a Ref and tests it
    // instead of using a bare this.
    const engine::Ref<EndStatsMenu> self(this);
    // The credits follow whatever the write reports: the flag stays set in memory either way.
    SaveService::SaveSettings(SettingsService::Instance().SaveSettings(), [self](bool) {
        if (self) self->AfterSettingsWritten();
    });
}

void EndStatsMenu::AfterSettingsWritten() {
    DisableInput();
    if (continueButton) continueButton->OnPressed.Remove(this, &EndStatsMenu::OnContinuePressed);
    _sequence.Kill();
    _sequence = engine::Tweens::CreateSequence();
    _sequence.SetUnscaled().SetLink(this);
    // The empty step gives the joined fades a common start, whichever of the groups exist, so the
    // covers close and the prompt vanishes together in 0.5 s.
    _sequence.AppendInterval(0.0f);
    for (engine::CanvasGroup* cover : {manfredGroup, sophieGroup, borisGroup})
        if (cover) _sequence.Join(engine::UiTweens::Fade(*cover, 1.0f, 0.5f).SetEase(engine::Ease::Linear));
    if (promptGroup) _sequence.Join(engine::UiTweens::Fade(*promptGroup, 0.0f, 0.5f).SetEase(engine::Ease::Linear));
    _sequence.AppendInterval(0.0f);
    _sequence.AppendCallback([this] { GoToCredits(); });
}

void EndStatsMenu::GoToCredits() {
    // Undoes the two locks from OnEnable before the area changes, so that both menus are usable
    // again in the credits.
    MenuService::PauseMenuUsable = true;
    MenuService::PlayerMenuUsable = true;
    InstanceService::ChangeInstance(creditsArea, glm::vec3(0.0f), -1, true, std::nullopt, false);
}

void EndStatsMenu::OnDisable() {
    On = false;
    DisableInput();
    // Stops a reveal or closing fade under way, so neither TakeInput nor GoToCredits runs on a
    // disabled menu.
    _sequence.Kill();
    if (continueButton) continueButton->OnPressed.Remove(this, &EndStatsMenu::OnContinuePressed);
    UIInput::OnDisable();
}

}  // namespace game
