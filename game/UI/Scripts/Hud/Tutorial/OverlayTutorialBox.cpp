/*
 * Runs the tutorial box as two tween sequences, one for page turns and one for fading the box in
 * and out, over one page index, _currentPosition.x. SetupTutorial sets the tutorial and page 0;
 * after that arrows, taps and menu movement end in ChangeValue, which calls SetMessage to start
 * the slide, and ShowPage swaps the text partway. CheckArrowsForEnable must follow each
 * ChangeValue, because ShowPage reads the right arrow's active state to decide _canClose.
 * CloseMenu starts TurnOff, and when its fade ends TryFinishCloseMenu decides what opens next.
 */
#include "game/UI/Scripts/Hud/Tutorial/OverlayTutorialBox.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RunStatics.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTweens.h"
#include "engine/video/VideoPlayer.h"
#include "game/Audio/AudioService.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/UI/Scripts/Hud/Tutorial/TutorialMessageSO.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/UI/Scripts/SettingsMenu/SettingsMenuArrowButton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(OverlayTutorialBox)

engine::Event<> OverlayTutorialBox::OnClose;

namespace {
// OnClose is static and would otherwise carry its listeners from one run into the next.
CASEBOOK_RESET_EACH_RUN([] { OverlayTutorialBox::OnClose.Clear(); })

constexpr float kPageSlide = 300.0f;
constexpr float kPageLeaveSeconds = 0.1f;
constexpr float kPageWaitSeconds = 0.05f;
constexpr float kPageEnterSeconds = 0.2f;
constexpr float kTurnOnWaitSeconds = 0.3f;
constexpr float kTurnOnFadeSeconds = 0.25f;
constexpr float kTurnOffFadeSeconds = 0.15f;
const glm::ivec2 kClipSize{1280, 720};

// A missing component counts as inactive, so a box without a right arrow can close from its first
// page.
bool IsActive(const engine::Component* component) { return component && component->gameObject()->activeSelf(); }

void SetActive(engine::Component* component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}
}  // namespace

void OverlayTutorialBox::Describe(engine::Fields<OverlayTutorialBox>& f) {
    f.Inherit<MenuInput>();
    f("rectTransform", &OverlayTutorialBox::rectTransform);
    f("leftArrow", &OverlayTutorialBox::leftArrow);
    f("rightArrow", &OverlayTutorialBox::rightArrow);
    f("valueText", &OverlayTutorialBox::valueText);
    f("videoPlayer", &OverlayTutorialBox::videoPlayer);
    f("videoImage", &OverlayTutorialBox::videoImage);
    f("message", &OverlayTutorialBox::message);
    f("title", &OverlayTutorialBox::title);
    f("canvasGroup", &OverlayTutorialBox::canvasGroup);
    f("closePrompt", &OverlayTutorialBox::closePrompt);
    f("closePromptMobile", &OverlayTutorialBox::closePromptMobile);
    f("promptCloseButton", &OverlayTutorialBox::promptCloseButton);
    f("promptCloseButtonMobile", &OverlayTutorialBox::promptCloseButtonMobile);
}

// --- pages ---------------------------------------------------------------------------------------

void OverlayTutorialBox::SetupTutorial(const TutorialMessageSO* tutorial) {
    _currentTutorial = tutorial;
    _xLength = tutorial ? static_cast<int>(tutorial->messages.size()) : 0;
    if (valueText) valueText->setText("1/" + std::to_string(_xLength));
    if (title && tutorial) title->setKey(tutorial->titleKey);
    _currentPosition.x = 0;
    SetMessage(false);
}

// Restarts the page turn for the current index. Going forward the panel leaves to x = -300 and the
// new page comes in from +300; backwards swaps the signs. Killing the old sequence first keeps two
// turns from moving the same panel.
void OverlayTutorialBox::SetMessage(bool backwards) {
    if (!_currentTutorial || _currentPosition.x >= static_cast<int>(_currentTutorial->messages.size())) return;
    PlayClip(_currentTutorial->messages[_currentPosition.x]);
    DisableInput();
    _messageSequence.Kill();
    _messageSequence = engine::Tweens::CreateSequence();
    _messageSequence.SetUnscaled().SetLink(this);
    const float leaveToX = backwards ? kPageSlide : -kPageSlide;
    if (canvasGroup) _messageSequence.Append(engine::UiTweens::Fade(*canvasGroup, 0.0f, kPageLeaveSeconds));
    if (rectTransform) _messageSequence.Join(engine::UiTweens::AnchorPosX(*rectTransform, leaveToX, kPageLeaveSeconds));
    _messageSequence.AppendInterval(kPageWaitSeconds);
    // Runs at 0.15 s, when the old page has faded out, so the change of text and the jump to the
    // other side are not seen.
    _messageSequence.AppendCallback([this, leaveToX] { ShowPage(-leaveToX); });
    if (canvasGroup) _messageSequence.Append(engine::UiTweens::Fade(*canvasGroup, 1.0f, kPageEnterSeconds));
    if (rectTransform) _messageSequence.Join(engine::UiTweens::AnchorPosX(*rectTransform, 0.0f, kPageEnterSeconds));
    _messageSequence.OnComplete([this] {
        EnableInput();
        if (_canClose && closePrompt) closePrompt->SetActive(true);
    });
}

void OverlayTutorialBox::ShowPage(float enterFromX) {
    if (rectTransform) rectTransform->setAnchoredPositionX(enterFromX);
    const int page = _currentPosition.x;
    if (message) message->setKey(_currentTutorial->messages[page].ShownKey());
    if (valueText) valueText->setText(std::to_string(page + 1) + "/" + std::to_string(_xLength));
    // Once the last page has shown, the box may close even after paging back.
    if (!_canClose) _canClose = !IsActive(rightArrow);
}

void OverlayTutorialBox::PlayClip(const TutorialMessage& page) {
    if (!videoPlayer) return;
    if (!videoPlayer->targetTexture) videoPlayer->targetTexture = std::make_shared<engine::RenderTexture>(kClipSize, engine::Color::Black());
    if (videoImage) videoImage->setTexture(videoPlayer->targetTexture);
    // A page without a clip clears the player's clip, which also keeps Update from restarting the
    // last one.
    videoPlayer->clip = page.videoClip;
    if (page.videoClip) videoPlayer->Play();
}

void OverlayTutorialBox::ChangeValue(int change) {
    // The index stays within 0 to _xLength - 1: on the last of 3 pages, 2 + 1 is held at 2. The
    // inner max keeps the upper bound at 0 when there are no pages, as std::clamp needs a low
    // bound no greater than the high one.
    _currentPosition.x = std::clamp(_currentPosition.x + change, 0, std::max(0, _xLength - 1));
    SetMessage(change < 0);
    AudioService::PlaySound("audio_ui_general_navigate");
}

// Each arrow is active just while there is a page on its side: with 3 pages, index 0 has only the
// right one, index 1 both, index 2 only the left.
void OverlayTutorialBox::CheckArrowsForEnable() {
    SetActive(leftArrow, _currentPosition.x != 0);
    SetActive(rightArrow, _currentPosition.x + 1 != _xLength);
}

// --- paging input --------------------------------------------------------------------------------

void OverlayTutorialBox::LeftArrowPressed(BaseButton*) {
    ChangeValue(-1);
    CheckArrowsForEnable();
}

void OverlayTutorialBox::RightArrowPressed(BaseButton*) {
    ChangeValue(+1);
    CheckArrowsForEnable();
}

void OverlayTutorialBox::ClosePressed(BaseButton*) { CloseMenu(); }

// Turns a requested position into at most one page step, whatever the distance; requests outside
// the pages do nothing. After a step back the second test cannot also hold: from page index 3 with
// a request of 1 the index becomes 2, and 1 is not greater than 2.
void OverlayTutorialBox::UpdatePosition(glm::ivec2 position) {
    if (position.x >= 0 && position.x < _currentPosition.x) {
        ChangeValue(-1);
        CheckArrowsForEnable();
        if (leftArrow) leftArrow->KeyPressedAnimation();
    }
    if (position.x > _currentPosition.x && position.x < _xLength) {
        if (rightArrow) rightArrow->KeyPressedAnimation();
        ChangeValue(+1);
        CheckArrowsForEnable();
    }
}

void OverlayTutorialBox::AskForNextPage() { UpdatePosition({_currentPosition.x + 1, _currentPosition.y}); }

bool OverlayTutorialBox::LeftArrowUnderPointer() const {
    return IsActive(leftArrow) && leftArrow->enabled() && leftArrow->IsMouseEntered();
}

// A tap shows the next page; it never closes the box.
void OverlayTutorialBox::Mouse0Down() {
    // A tap over a usable left arrow is not taken as a request for the next page; that arrow's own
    // press pages back through LeftArrowPressed.
    if (LeftArrowUnderPointer()) return;
    AskForNextPage();
}

void OverlayTutorialBox::StartDown() {
    if (_canClose)
        CloseMenu();
    else
        AskForNextPage();
}

void OverlayTutorialBox::AcceptDown() {
    MenuInput::AcceptDown();
    if (_canClose) CloseMenu();
}

// --- enable and disable --------------------------------------------------------------------------

void OverlayTutorialBox::OnEnable() {
    // Only the arrows' images are switched off; their objects still go active and inactive, since
    // that state tells ShowPage whether the last page is reached.
    for (SettingsMenuArrowButton* arrow : {leftArrow, rightArrow})
        if (arrow && arrow->image) arrow->image->setEnabled(false);
    // Swapped before the handler is added and the prompt hidden, so OnEnable and OnDisable work on
    // the same mobile objects.
    closePrompt = closePromptMobile;
    promptCloseButton = promptCloseButtonMobile;
    MenuInput::OnEnable();
    if (leftArrow) leftArrow->OnPressed.Add(this, &OverlayTutorialBox::LeftArrowPressed);
    if (rightArrow) rightArrow->OnPressed.Add(this, &OverlayTutorialBox::RightArrowPressed);
    // Set after MenuInput::OnEnable, so these values stand whatever the base sets there.
    _xWrap = _yWrap = false;
    _xMovement = true;
    _yMovement = false;
    _holdMoving = false;
    EnableInput();
    _canClose = false;
    // Only enabling the box again clears _closing, so one showing can close just once.
    _closing = false;
    if (closePrompt) closePrompt->SetActive(false);
    if (canvasGroup) canvasGroup->setAlpha(0.0f);
    if (rectTransform) rectTransform->setAnchoredPosition({0.0f, 0.0f});
    CheckArrowsForEnable();
    if (promptCloseButton) promptCloseButton->OnPressed.Add(this, &OverlayTutorialBox::ClosePressed);
}

void OverlayTutorialBox::OnDisable() {
    MenuInput::OnDisable();
    if (leftArrow) leftArrow->OnPressed.Remove(this, &OverlayTutorialBox::LeftArrowPressed);
    if (rightArrow) rightArrow->OnPressed.Remove(this, &OverlayTutorialBox::RightArrowPressed);
    if (promptCloseButton) promptCloseButton->OnPressed.Remove(this, &OverlayTutorialBox::ClosePressed);
    _canClose = false;
    if (closePrompt) closePrompt->SetActive(false);
}

// The clips are short gestures: each one plays over and over while its page shows.
void OverlayTutorialBox::Update() {
    MenuInput::Update();
    if (videoPlayer && videoPlayer->clip && !videoPlayer->IsPlaying()) videoPlayer->Play();
}

// --- turning on and off --------------------------------------------------------------------------

void OverlayTutorialBox::TurnOn() {
    MenuInput::TurnOn();
    AudioService::PlaySound("audio_ui_tutorial_popup");
    _turnSequence.Kill();
    if (canvasGroup) canvasGroup->setAlpha(0.0f);
    _turningOffOrOn = true;
    DisableInput();
    _turnSequence = engine::Tweens::CreateSequence();
    _turnSequence.SetUnscaled().SetLink(this);
    // The box stays clear for 0.3 s and then fades in over 0.25 s, so the sequence ends at 0.55 s.
    _turnSequence.AppendInterval(kTurnOnWaitSeconds);
    if (canvasGroup)
        _turnSequence.Append(engine::UiTweens::Fade(*canvasGroup, 1.0f, kTurnOnFadeSeconds).SetEase(engine::Ease::Linear));
    _turnSequence.OnComplete([this] {
        _turningOffOrOn = false;
        EnableInput();
    });
}

// With no canvas group an interval of the same 0.15 s stands in for the fade, so the closing steps
// still come after the same delay.
void OverlayTutorialBox::TurnOff() {
    DisableInput();
    _turnSequence.Kill();
    _turningOffOrOn = true;
    _turnSequence = engine::Tweens::CreateSequence();
    _turnSequence.SetUnscaled().SetLink(this);
    if (canvasGroup)
        _turnSequence.Append(engine::UiTweens::Fade(*canvasGroup, 0.0f, kTurnOffFadeSeconds).SetEase(engine::Ease::Linear));
    else
        _turnSequence.AppendInterval(kTurnOffFadeSeconds);
    // The base turn-off waits for the fade, and TryFinishCloseMenu comes last, so the next menu
    // opens after this one has been turned off.
    _turnSequence.OnComplete([this] {
        _turningOffOrOn = false;
        MenuInput::TurnOff();
        TryFinishCloseMenu();
    });
}

// --- closing -------------------------------------------------------------------------------------

void OverlayTutorialBox::CloseMenu() {
    // A second tap on the close button while the box fades out closes nothing more.
    if (_closing) return;
    _closing = true;
    TurnOff();
    if (_currentTutorial) _currentTutorial->MarkShown();
    // The menu state is left now, while the fade is still to run; with no tutorial set the box
    // leaves it too.
    if (!_currentTutorial || _currentTutorial->exitMenu) MenuService::ExitMenu(false);
    OnClose.Invoke();
}

void OverlayTutorialBox::TryFinishCloseMenu() {
    const TutorialMessageSO* tutorial = _currentTutorial;
    if (!tutorial) return;
    const int page = tutorial->PageToOpen();
    // Here -1 means there is no page to open. A page takes precedence: the return below skips
    // reopening the inspection.
    if (page != -1) {
        MenuService::OpenPlayerMenuOnSpecificPage(page);
        // The page may not have opened; the conversation then waits for the next HUD show.
        _tutorialAfterJournal = tutorial;
        if (MenuService* menus = MenuService::Instance.get()) {
            // Removing first keeps a single subscription if an earlier wait has not ended yet.
            menus->OnHideHUD.Remove(this, &OverlayTutorialBox::TryStartTutorialAfterConvo);
            menus->OnHideHUD.Add(this, &OverlayTutorialBox::TryStartTutorialAfterConvo);
        }
        return;
    }
    if (!tutorial->exitMenu) MenuService::OpenInvestigateMenu(nullptr);
}

// Runs once per wait: a hide is ignored, and the first show unsubscribes and clears the stored
// tutorial before the conversation starts, so HUD changes during it cannot start it again.
void OverlayTutorialBox::TryStartTutorialAfterConvo(bool hide) {
    if (hide) return;
    if (MenuService* menus = MenuService::Instance.get())
        menus->OnHideHUD.Remove(this, &OverlayTutorialBox::TryStartTutorialAfterConvo);
    const TutorialMessageSO* tutorial = _tutorialAfterJournal;
    _tutorialAfterJournal = nullptr;
    if (!tutorial || !tutorial->WantsConversationOnClose()) return;
    if (DialogueService* dialogue = DialogueService::Instance.get())
        dialogue->PlayConversation(tutorial->conversationOnClose->assetName());
}

}  // namespace game
