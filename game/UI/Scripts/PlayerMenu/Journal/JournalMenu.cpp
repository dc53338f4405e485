/*
 * Moves the journal on and off screen and cross-fades its pages, with one sequence for each job. A
 * page switch runs in three steps: FadeOutShownPage picks the new page and fades the old one,
 * ShowNewPage swaps the objects at the midpoint, and FadeInNewPage brings the new one up.
 * _currentPage and _oldPage carry the pages between these steps, so their order matters. The close
 * buttons and the music follow OnEnable and OnDisable, not the tweens.
 */
#include "game/UI/Scripts/PlayerMenu/Journal/JournalMenu.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/Audio/AudioService.h"
#include "game/InputSystemPlus/UI/Buttons/ColorBlend.h"
#include "game/InstanceAreas/InstanceArea.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/UI/Scripts/DeductionMenu/DeductionListMenu.h"
#include "game/UI/Scripts/Hud/MobileHudScaler.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/UI/Scripts/PlayerMenu/TopBarButton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(JournalMenu)

namespace {

void SetObjectActive(const engine::Component* component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

}  // namespace

void JournalMenu::Describe(engine::Fields<JournalMenu>& f) {
    f.Inherit<TopBarMenu>();
    f("bannerImage", &JournalMenu::bannerImage);
    f("leftBannerTitle", &JournalMenu::leftBannerTitle);
    f("deductionPage", &JournalMenu::deductionPage);
    f("evidencePage", &JournalMenu::evidencePage);
    f("suspectsPage", &JournalMenu::suspectsPage);
    f("mapPage", &JournalMenu::mapPage);
    f("prompts", &JournalMenu::prompts);
    f("closePromptButton", &JournalMenu::closePromptButton);
    f("closeBorderButton", &JournalMenu::closeBorderButton);
    f("deductionListMenu", &JournalMenu::deductionListMenu);
    f("mobileClosePrompt", &JournalMenu::mobileClosePrompt);
}

std::string JournalMenu::GetTitleKey(int page) {
    switch (page) {
        case kDeductionPage: return "PlayerMenu.Deductions";
        case kSuspectsPage: return "PlayerMenu.Suspects";
        case kEvidencePage: return "PlayerMenu.Inventory";
        case kMapPage: return "PlayerMenu.Map";
        default: return "";
    }
}

engine::CanvasGroup* JournalMenu::GetPage(int page) const {
    switch (page) {
        case kDeductionPage: return deductionPage;
        case kSuspectsPage: return suspectsPage;
        case kEvidencePage: return evidencePage;
        case kMapPage: return mapPage;
        default: return nullptr;
    }
}

void JournalMenu::Start() {
    TopBarMenu::Start();
    // The touch layout closes the journal through its own button; the key prompts, the arrows and
    // the border button have no place on it.
    if (prompts) prompts->SetActive(false);
    SetObjectActive(leftButton, false);
    SetObjectActive(rightButton, false);
    SetObjectActive(closeBorderButton, false);
}

void JournalMenu::OnEnable() {
    TopBarMenu::OnEnable();
    // Must come before subscribing, so that the close handler lands on the touch button and not on
    // the one set in the data.
    closePromptButton = mobileClosePrompt;
    SubscribeCloseButtons();
    AudioService::SetMusicType(AudioService::MusicType::GP_Thinky);
    if (MenuService::IsTablet())
        if (MobileHudScaler* scaler = gameObject()->GetComponent<MobileHudScaler>()) scaler->newScale = kTabletHudScale;
}

void JournalMenu::OnDisable() {
    // Finishes a page switch in progress, so the journal is not left with a half-faded page when
    // it is shown again.
    _switchSequence.Complete(true);
    TopBarMenu::OnDisable();
    _turnSequence.Kill();
    UnsubscribeCloseButtons();
    // With no current area the music is left as it is.
    if (const InstanceArea* area = InstanceService::CurrentInstance.get()) AudioService::SetMusicType(area->musicType);
}

void JournalMenu::SubscribeCloseButtons() {
    for (BaseButton* button : {closePromptButton, closeBorderButton}) {
        if (!button) continue;
        // Removing before adding keeps one registration per button however often this runs. A
        // second one would call the service's toggle twice for a single press.
        button->OnPressed.Remove(this, &JournalMenu::CloseMenu);
        button->OnPressed.Add(this, &JournalMenu::CloseMenu);
    }
}

void JournalMenu::UnsubscribeCloseButtons() {
    for (BaseButton* button : {closePromptButton, closeBorderButton})
        if (button) button->OnPressed.Remove(this, &JournalMenu::CloseMenu);
}

// Closing goes through the menu service, which holds the journal as its player menu, instead of
// calling TurnOff here.
void JournalMenu::CloseMenu(BaseButton*) { MenuService::CheckToPlayerMenu(); }

// --- page switching ------------------------------------------------------------------------------

void JournalMenu::SwitchMenu(int menu, bool playSound, int direction) {
    TopBarMenu::SwitchMenu(menu, playSound, direction);
    // Completing, not killing, lets the earlier switch run its midpoint callback, so its old page
    // is hidden and its new page becomes the one to fade out.
    _switchSequence.Complete(true);
    // Covers an old page whose midpoint callback did not run; _oldPage is null once ShowNewPage
    // has been through.
    if (_oldPage) SetObjectActive(_oldPage, false);
    _switchSequence = engine::Tweens::CreateSequence();
    _switchSequence.SetUnscaled().SetLink(this);
    FadeOutShownPage(menu);
    // The tab number is captured by value, as the callback may run after this method has returned.
    _switchSequence.AppendCallback([this, menu] { ShowNewPage(menu); });
    FadeInNewPage(menu);
}

void JournalMenu::FadeOutShownPage(int menu) {
    bool first = true;
    // The first fade that exists is appended and the others join it, so they run side by side even
    // when the page, banner or title is absent.
    const auto step = [this, &first](const engine::Tween& tween) {
        if (first) _switchSequence.Append(tween);
        else _switchSequence.Join(tween);
        first = false;
    };
    // The fade must be made before _currentPage is reassigned below, or it would act on the
    // incoming page.
    if (_currentPage) step(engine::UiTweens::Fade(*_currentPage, 0.0f, kFadeSeconds));
    _oldPage = _currentPage;
    _currentPage = GetPage(menu);
    // The new page starts transparent, ready for its fade in. Choosing the tab already shown makes
    // old and new the same page, which then goes blank at once and fades back in.
    if (_currentPage) _currentPage->setAlpha(0.0f);
    if (bannerImage) step(BlendColor(*bannerImage, TabColor(menu), kFadeSeconds));
    if (engine::RichText* title = leftBannerTitle ? leftBannerTitle->GetText() : nullptr)
        step(engine::UiTweens::Fade(*title, 0.0f, kFadeSeconds));
    // With nothing to fade, a plain wait keeps the first half at 0.15 s, so the swap still comes
    // at the same moment.
    if (first) _switchSequence.AppendInterval(kFadeSeconds);
}

void JournalMenu::ShowNewPage(int menu) {
    // Hiding comes before showing because both can be the same page when a tab is chosen again;
    // the other way round would leave it hidden.
    SetObjectActive(_oldPage, false);
    _oldPage = nullptr;
    if (leftBannerTitle) leftBannerTitle->setKey(GetTitleKey(menu));
    SetObjectActive(_currentPage, true);
    // The list is set up once its page is active, while the page is still transparent.
    if (menu == kDeductionPage && deductionListMenu) deductionListMenu->SetupGrid();
}

void JournalMenu::FadeInNewPage(int /*menu*/) {
    engine::RichText* title = leftBannerTitle ? leftBannerTitle->GetText() : nullptr;
    // Either way one 0.15 s step is appended, which gives the title's fade something to join and
    // makes the whole switch 0.15 + 0.15 = 0.3 s.
    if (_currentPage) _switchSequence.Append(engine::UiTweens::Fade(*_currentPage, 1.0f, kFadeSeconds));
    else _switchSequence.AppendInterval(kFadeSeconds);
    if (title) _switchSequence.Join(engine::UiTweens::Fade(*title, 1.0f, kFadeSeconds));
}

// A number outside the tab list, such as -1, or a null tab falls back to the banner's present
// colour, so the blend changes nothing; white is used only when there is no banner.
engine::Color JournalMenu::TabColor(int menu) const {
    const bool inRange = menu >= 0 && menu < static_cast<int>(subMenuButtons.size());
    const TopBarButton* tab = inRange ? subMenuButtons[static_cast<std::size_t>(menu)] : nullptr;
    return tab ? tab->selectedColor : (bannerImage ? bannerImage->color() : engine::Color::White());
}

// --- entrance and exit ---------------------------------------------------------------------------

void JournalMenu::TurnOn() {
    TopBarMenu::TurnOn();
    // Stops an exit still running, whose completion would otherwise hide the journal that is being
    // opened.
    _turnSequence.Kill();
    _turningOffOrOn = true;
    if (canvasGroup) canvasGroup->setAlpha(0.0f);
    // The entrance starts from the hidden place each time, even when it interrupts an exit
    // halfway.
    if (rectTransform) rectTransform->setAnchoredPosition({0.0f, kHiddenY});
    _turnSequence = engine::Tweens::CreateSequence();
    _turnSequence.SetUnscaled().SetLink(this);
    if (canvasGroup) _turnSequence.Append(engine::UiTweens::Fade(*canvasGroup, 1.0f, kFadeSeconds).SetEase(engine::Ease::Linear));
    if (rectTransform) _turnSequence.Join(engine::UiTweens::AnchorPosY(*rectTransform, kShownY, kFadeSeconds));
    _turnSequence.OnComplete([this] {
        // Input waits for the end, so presses made while the journal rises do not reach it.
        EnableInput();
        _turningOffOrOn = false;
    });
}

void JournalMenu::TurnOff() {
    // Input goes off before the exit starts, so no tab can be chosen while the journal drops.
    DisableInput();
    _turnSequence.Kill();
    _turningOffOrOn = true;
    _turnSequence = engine::Tweens::CreateSequence();
    _turnSequence.SetUnscaled().SetLink(this);
    if (canvasGroup) _turnSequence.Append(engine::UiTweens::Fade(*canvasGroup, 0.0f, kFadeSeconds).SetEase(engine::Ease::Linear));
    // The drop runs alongside the fade and is longer, so completion comes at 0.25 s, when the page
    // has been invisible for 0.1 s.
    if (rectTransform) _turnSequence.Join(engine::UiTweens::AnchorPosY(*rectTransform, kHiddenY, kDropSeconds));
    _turnSequence.OnComplete([this] {
        _turningOffOrOn = false;
        // The base turn-off comes last so that the journal stays up for its whole exit.
        TopBarMenu::TurnOff();
    });
}

}  // namespace game
