/*
 * Runs the choice as two tween sequences that share _turnSequence. TurnOn plays the opening one,
 * whose completion enables the list; ButtonPressed stores the choice and calls TurnOff, whose
 * closing sequence ends by loading the preset save and raising the event. _turningOffOrOn stays
 * true from the start of a sequence until its completion callback, and starting one kills the
 * other, callback included.
 */
#include "game/UI/Scripts/MainMenu/DifficultyModeMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/RunStatics.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/Audio/AudioService.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"
#include "game/Saving/SaveService.h"
#include "engine/ui/Canvas.h"
#include "game/Utility/FadeAnimation.h"
#include "game/Utility/SettingsService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DifficultyModeMenu)

engine::Event<> DifficultyModeMenu::OnNewGameLoaded;

// The event is static, so without this its subscribers would carry over from one run to the next.
CASEBOOK_RESET_EACH_RUN([] { DifficultyModeMenu::OnNewGameLoaded.Clear(); })

namespace {
constexpr const char* kNavigateSound = "audio_ui_general_navigate";
constexpr glm::ivec2 kStoryModeCard{1, 0};
}  // namespace

void DifficultyModeMenu::Describe(engine::Fields<DifficultyModeMenu>& f) {
    f.Inherit<HorizontalListMenu>();
    f("mainMenu", &DifficultyModeMenu::mainMenu);
    f("bottomStuff", &DifficultyModeMenu::bottomStuff);
    f("gameLogo", &DifficultyModeMenu::gameLogo);
    f("canvasGroup", &DifficultyModeMenu::canvasGroup);
}

// The first child holds the cards and is what gets scaled; with no children the scaling steps are
// left out.
engine::Transform* DifficultyModeMenu::Cards() const {
    return transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
}

// Selecting the current cell again does nothing, so it makes no sound; a change during the first
// frame moves silently.
void DifficultyModeMenu::UpdatePosition(glm::ivec2 position) {
    if (position == _currentPosition) return;
    HorizontalListMenu::UpdatePosition(position);
    if (!_firstFrame) AudioService::PlaySound(kNavigateSound);
}

void DifficultyModeMenu::EnteredButtonFromMouse() {
    HorizontalListMenu::EnteredButtonFromMouse();
    AudioService::PlaySound(kNavigateSound);
}

void DifficultyModeMenu::TurnOn() {
    if (baseObject) baseObject->SetActive(true);
    if (gameLogo) gameLogo->SetActive(false);
    // Kill before resetting alpha and scale: a closing sequence still running would go on changing
    // both and then start the new game.
    _turnSequence.Kill();
    if (canvasGroup) {
        canvasGroup->setAlpha(0.0f);
        canvasGroup->interactable = false;
    }
    _turningOffOrOn = true;
    if (mainMenu) mainMenu->SetActive(false);
    if (bottomStuff) bottomStuff->SetActive(false);
    engine::Transform* cards = Cards();
    if (cards) cards->setLocalScale(glm::vec3(0.25f));
    UpdatePosition(kStoryModeCard);
    _turnSequence = engine::Tweens::CreateSequence();
    _turnSequence.SetUnscaled().SetLink(this);
    if (cards) _turnSequence.Append(engine::Tweens::ScaleLocal(*cards, 1.0f, 0.3f).SetEase(engine::Ease::OutBack, 3.0f));
    // With the cards and the canvas group present the opening takes 0.3 + 0.1 + 0.25 = 0.65 s, and
    // input waits for all of it.
    _turnSequence.AppendInterval(0.1f);
    if (canvasGroup) _turnSequence.Append(engine::UiTweens::Fade(*canvasGroup, 1.0f, 0.25f).SetEase(engine::Ease::Linear));
    _turnSequence.OnComplete([this] { FinishTurningOn(); });
}

void DifficultyModeMenu::FinishTurningOn() {
    _turningOffOrOn = false;
    if (canvasGroup) canvasGroup->interactable = true;
    setEnabled(true);
    // Enabling the list clears its selection; the story-mode card stays the one offered.
    if (!IsPositionValid()) UpdatePosition(kStoryModeCard);
}

void DifficultyModeMenu::ButtonPressed(BaseButton* button) {
    HorizontalListMenu::ButtonPressed(button);
    AudioService::PlaySound("audio_ui_book_select");
    // Column 1 turns story mode on; column 0, or a null button, turns it off. This comes before
    // TurnOff, so the setting is in place when the preset loads.
    SettingsService::Instance().SetStoryMode(button && button->GetIndex().x != 0);
    if (FadeAnimation* fade = FadeAnimation::Instance.get()) fade->Play(0.6f, -1.0f, 0.0f, 100, false, true, true);
    TurnOff();
}

// Closing is more than hiding: when the 0.15 s fade and the 0.15 s shrink are over, StartNewGame
// runs, whoever called this. Input goes off first, so no second card can be picked meanwhile.
void DifficultyModeMenu::TurnOff() {
    if (canvasGroup) canvasGroup->interactable = false;
    DisableInput();
    _turnSequence.Kill();
    _turningOffOrOn = true;
    _turnSequence = engine::Tweens::CreateSequence();
    _turnSequence.SetUnscaled().SetLink(this);
    if (canvasGroup) _turnSequence.Append(engine::UiTweens::Fade(*canvasGroup, 0.0f, 0.15f).SetEase(engine::Ease::Linear));
    if (engine::Transform* cards = Cards()) _turnSequence.Append(engine::Tweens::ScaleLocal(*cards, 0.0f, 0.15f));
    _turnSequence.OnComplete([this] { StartNewGame(); });
}

void DifficultyModeMenu::StartNewGame() {
    _turningOffOrOn = false;
    SaveService::LoadSave(kNewGamePreset);
    OnNewGameLoaded.Invoke();
}

}  // namespace game
