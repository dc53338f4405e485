/*
 * Runs two separate animations, one for changing pages and one for bringing the whole screen in or
 * out. SwitchMenu moves _currentPage to _oldPage and fades from one to the next, while TurnOn and
 * TurnOff fade and slide the screen and hold _turningOffOrOn true until they finish. Each kills
 * its own running sequence before building a new one, so whatever an interrupted sequence would
 * have tidied at its end is left to the next call.
 */
#include "game/UI/Scripts/SettingsMenu/SettingsMenuTopBar.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/UI/Scripts/MainMenu/PauseMenu.h"
#include "game/UI/Scripts/PlayerMenu/TopBarButton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SettingsMenuTopBar)

namespace {

constexpr glm::vec2 kLeftTabPlace{-128.0f, -14.0f};
constexpr glm::vec2 kRightTabPlace{128.0f, -14.0f};

void SetObjectActive(engine::Component* component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

}  // namespace

void SettingsMenuTopBar::Describe(engine::Fields<SettingsMenuTopBar>& f) {
    f.Inherit<TopBarMenu>();
    f("generalPage", &SettingsMenuTopBar::generalPage);
    f("audioPage", &SettingsMenuTopBar::audioPage);
    f("videoPage", &SettingsMenuTopBar::videoPage);
    f("prompts", &SettingsMenuTopBar::prompts);
}

void SettingsMenuTopBar::OnEnable() {
    SetObjectActive(leftButton, false);
    SetObjectActive(rightButton, false);
    // The tabs are cut down before the base class enables, so that it starts with the final list.
    OfferTwoTabs();
    TopBarMenu::OnEnable();
}

void SettingsMenuTopBar::OfferTwoTabs() {
    // Three authored tabs become two on the first enable, and this check then leaves them alone on
    // later ones.
    if (subMenuButtons.size() <= 2) return;
    SetObjectActive(subMenuButtons[1], false);
    subMenuButtons.erase(subMenuButtons.begin() + 1);
    // After the erase, index 1 is the tab that used to be third.
    if (TopBarButton* left = subMenuButtons[0]) left->GetRectTransform()->setAnchoredPosition(kLeftTabPlace);
    if (TopBarButton* right = subMenuButtons[1]) right->GetRectTransform()->setAnchoredPosition(kRightTabPlace);
}

engine::CanvasGroup* SettingsMenuTopBar::PageFor(int menu) const {
    if (menu == 0) return generalPage;
    // Of three authored tabs the last has index 2 before the erase and 1 after it, and both give
    // the audio page.
    if (menu == 1 || menu == 2) return audioPage;
    return nullptr;
}

void SettingsMenuTopBar::SwitchMenu(int menu, bool playSound, int direction) {
    TopBarMenu::SwitchMenu(menu, playSound, direction);
    _switchSequence.Kill();
    engine::CanvasGroup* next = PageFor(menu);
    if (next == _currentPage) return;
    // A killed switch never reached its OnComplete, so the page it was leaving may still be
    // active.
    SetObjectActive(_oldPage, false);
    _switchSequence = engine::Tweens::CreateSequence();
    _switchSequence.SetUnscaled().SetLink(this);
    if (_currentPage) _switchSequence.Append(engine::UiTweens::Fade(*_currentPage, 0.0f, kPageFadeSeconds));
    _oldPage = _currentPage;
    _currentPage = next;
    if (next) next->setAlpha(0.0f);
    // With a page to leave, the new one appears at 0.15 + 0.15 = 0.30 s and is full at 0.45 s;
    // with none, it appears at 0.15 s.
    _switchSequence.AppendInterval(kPageFadeSeconds);
    _switchSequence.AppendCallback([next] {
        if (!next) return;
        next->setAlpha(0.0f);
        next->gameObject()->SetActive(true);
    });
    if (next) _switchSequence.Append(engine::UiTweens::Fade(*next, 1.0f, kPageFadeSeconds));
    _switchSequence.OnComplete([this] {
        SetObjectActive(_oldPage, false);
        ShowSelectedRow(_currentPage);
    });
}

void SettingsMenuTopBar::ShowSelectedRow(const engine::CanvasGroup* page) const {
    if (!page) return;
    if (PauseMenu* list = page->gameObject()->GetComponent<PauseMenu>()) list->ForceSettingsMenuButtonActive();
}

void SettingsMenuTopBar::TurnOn() {
    TopBarMenu::TurnOn();
    // Drops a turn-off still running, whose end would otherwise call the base TurnOff on a screen
    // just opened again.
    _turnSequence.Kill();
    _turningOffOrOn = true;
    if (prompts) prompts->SetActive(true);
    if (canvasGroup) canvasGroup->setAlpha(0.0f);
    if (rectTransform) rectTransform->setAnchoredPosition({0.0f, kHiddenY});
    _turnSequence = engine::Tweens::CreateSequence();
    _turnSequence.SetUnscaled().SetLink(this);
    if (canvasGroup) _turnSequence.Append(engine::UiTweens::Fade(*canvasGroup, 1.0f, 0.15f).SetEase(engine::Ease::Linear));
    if (rectTransform) _turnSequence.Join(engine::UiTweens::AnchorPosY(*rectTransform, kShownY, 0.15f));
    _turnSequence.OnComplete([this] {
        EnableInput();
        _turningOffOrOn = false;
        ShowSelectedRow(_currentPage);
    });
}

void SettingsMenuTopBar::TurnOff() {
    // Input stops at once rather than at the end, so the screen takes none while it leaves.
    DisableInput();
    _turnSequence.Kill();
    _turningOffOrOn = true;
    if (prompts) prompts->SetActive(false);
    _turnSequence = engine::Tweens::CreateSequence();
    _turnSequence.SetUnscaled().SetLink(this);
    if (canvasGroup) _turnSequence.Append(engine::UiTweens::Fade(*canvasGroup, 0.0f, 0.15f).SetEase(engine::Ease::Linear));
    // Join starts the slide together with the fade, so the sequence lasts the longer 0.25 s and
    // the base TurnOff waits for that.
    if (rectTransform) _turnSequence.Join(engine::UiTweens::AnchorPosY(*rectTransform, kHiddenY, 0.25f));
    _turnSequence.OnComplete([this] {
        _turningOffOrOn = false;
        TopBarMenu::TurnOff();
    });
}

}  // namespace game
