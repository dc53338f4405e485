/*
 * Runs the screen of a combination lock: it compares the positions of the wheel buttons with the
 * expected ones and answers with colours, sounds and tweens. The accept buttons and the accept key
 * all arrive in AcceptDown, which leads either to ShowRight, then Opened and CloseMenu, or to
 * ShowWrong and Shake. Closing just deactivates the root object; OnDisable then takes back what
 * OnEnable set up, such as the handlers, the menu state and On. The order of _buttons, filled in
 * Start, must match the order of the answer from RightPositions.
 */
#include "game/UI/Scripts/PasswordMenu/PasswordMenu.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTweens.h"
#include "game/Audio/AudioService.h"
#include "game/Dialogue/DialogueService.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateStarEffect.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/UI/Scripts/PasswordMenu/PasswordButton.h"
#include "game/Utility/LanguageService.h"
#include "game/Utility/MainService.h"
#include "game/Utility/SettingsService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PasswordMenu)

bool PasswordMenu::On = false;

// A static member outlives the component, so a run that ended with a lock open would otherwise
// leave the flag true for the next one.
CASEBOOK_RESET_EACH_RUN([] { PasswordMenu::On = false; })

namespace {

constexpr float kAcceptPopScale = 0.85f;
constexpr float kAcceptPopSeconds = 0.7f;
constexpr float kAcceptPopOvershoot = 3.0f;
constexpr float kWrongFadeSeconds = 2.0f;
constexpr float kShakeSeconds = 0.15f;
constexpr int kHelpFromWrongTry = 3;
constexpr engine::Color kHelpColor{191 / 255.0f, 48 / 255.0f, 48 / 255.0f, 1.0f};
constexpr const char* kHelpKey = "Deduction.MobileWrongHelp";
constexpr glm::vec2 kTickSize{100.0f, 100.0f};

engine::ShakeOptions WheelShake() {
    engine::ShakeOptions shake;
    shake.strength = {10.0f, 10.0f, 0.0f};
    shake.vibrato = 100.0f;
    shake.randomness = 90.0f;
    shake.snapping = false;
    shake.fadeOut = true;
    return shake;
}

}  // namespace

void PasswordMenu::Describe(engine::Fields<PasswordMenu>& f) {
    f.Inherit<HorizontalListMenu>();
    f("correctIndicies", &PasswordMenu::correctIndicies);
    f("correctAfterConvo", &PasswordMenu::correctAfterConvo);
    f("closeButton", &PasswordMenu::closeButton);
    f("acceptButton", &PasswordMenu::acceptButton);
    f("acceptPromptButton", &PasswordMenu::acceptPromptButton);
    f("wrongMessageCanvasGroup", &PasswordMenu::wrongMessageCanvasGroup);
    f("starEffect", &PasswordMenu::starEffect);
    f("isSheepScreen", &PasswordMenu::isSheepScreen);
    f("isHutLock", &PasswordMenu::isHutLock);
    f("lockImage", &PasswordMenu::lockImage);
    f("tick", &PasswordMenu::tick);
    f("Use4Index", &PasswordMenu::Use4Index);
    f("index4", &PasswordMenu::index4);
    f("wrongLabelText", &PasswordMenu::wrongLabelText);
}

// --- shown and hidden ----------------------------------------------------------------------------

void PasswordMenu::Start() {
    _buttons.clear();
    // The cast gives null for a button of another type, and the null is kept so that index i still
    // means wheel i. The loops over _buttons therefore test each entry.
    for (BaseButton* button : buttons) _buttons.push_back(dynamic_cast<PasswordButton*>(button));
}

void PasswordMenu::OnEnable() {
    HorizontalListMenu::OnEnable();
    if (closeButton) closeButton->OnPressed.Add(this, &PasswordMenu::CloseMenu);
    if (acceptButton) acceptButton->OnPressed.Add(this, &PasswordMenu::CheckCorrect);
    if (acceptPromptButton) acceptPromptButton->OnPressed.Add(this, &PasswordMenu::CheckCorrect);
    MenuService::EnterMenu(false);
    _wrongCount = 0;
    On = true;
    if (wrongLabelText) wrongLabelText->gameObject()->SetActive(false);
    _selectFirstWheel.Kill();
    // The delay is two frame lengths, about 0.033 s at 60 frames per second, and runs on unscaled
    // time so that a paused game does not hold it up.
    _selectFirstWheel = engine::Tweens::DelayedCall(
        2.0f * engine::Time::unscaledDeltaTime(), [this] { UpdatePosition({0, 0}); }, engine::TweenTime::Unscaled);
    // Worked out at each opening, so a language changed since the last one counts.
    if (isHutLock) SetHutLockPositions();
}

void PasswordMenu::OnDisable() {
    HorizontalListMenu::OnDisable();
    DisableInput();
    // The callback captures this; a lock closed within the delay must not have its selection moved
    // afterwards.
    _selectFirstWheel.Kill();
    if (closeButton) closeButton->OnPressed.Remove(this, &PasswordMenu::CloseMenu);
    if (acceptButton) acceptButton->OnPressed.Remove(this, &PasswordMenu::CheckCorrect);
    if (acceptPromptButton) acceptPromptButton->OnPressed.Remove(this, &PasswordMenu::CheckCorrect);
    MenuService::ExitMenu(false);
    On = false;
}

// Every way of closing ends here, and the cleanup is left to OnDisable.
void PasswordMenu::CloseMenu() { (baseObject ? baseObject : gameObject())->SetActive(false); }

void PasswordMenu::CloseMenu(BaseButton*) { CloseMenu(); }

void PasswordMenu::StartDown() { CloseMenu(); }

void PasswordMenu::DeclineDown() { CloseMenu(); }

void PasswordMenu::HintDown() {
    // The lock closes first, so that it gives up its own menu state before the hint menu opens.
    CloseMenu();
    MenuService::OpenHintMenu();
}

// --- the hut lock --------------------------------------------------------------------------------

void PasswordMenu::SetHutLockPositions() {
    const std::string& language = SettingsService::Instance().CurrentLanguage;
    std::array<int, 3> right = language == "German" ? kHutLockGerman : kHutLockEnglish;
    const MainService* main = MainService::Instance.get();
    const LanguageData* data =
        language != "German" && main && main->LanguageService ? main->LanguageService->Find(language) : nullptr;
    // Language data counts only with exactly three entries and a first entry other than -1. Each
    // entry is then clamped: {1, 5, 2} becomes 1, 3, 2, and a -1 in a later place becomes 0.
    if (data && data->hutLockVelt2.size() == right.size() && data->hutLockVelt2[0] != -1)
        for (std::size_t i = 0; i < right.size(); ++i) right[i] = std::clamp(data->hutLockVelt2[i], 0, kHutLockLastPosition);
    // Overwrites the positions set on the component, so those have no effect on a hut lock.
    correctIndicies = glm::vec3(right[0], right[1], right[2]);
}

// --- accepting -----------------------------------------------------------------------------------

void PasswordMenu::CheckCorrect(BaseButton*) { AcceptDown(); }

// Keeps ShowWrong inside both lists: with Use4Index and three wheels it gives min(4, 3) = 3, so
// neither _buttons[i] nor right[i] runs past its end.
int PasswordMenu::WheelCount() const {
    return std::min<int>(Use4Index ? 4 : 3, static_cast<int>(_buttons.size()));
}

std::vector<int> PasswordMenu::RightPositions() const {
    // The casts cut off fractions, so 2.9 would count as position 2.
    std::vector<int> right{static_cast<int>(correctIndicies.x), static_cast<int>(correctIndicies.y),
                           static_cast<int>(correctIndicies.z)};
    if (Use4Index) right.push_back(index4);
    return right;
}

bool PasswordMenu::IsRight() const {
    const std::vector<int> right = RightPositions();
    // A lock with fewer wheels than its answer can never open.
    if (static_cast<int>(_buttons.size()) < static_cast<int>(right.size())) return false;
    // Wheels beyond the answer are not looked at: with five wheels and three positions the last
    // two may stand anywhere. A null wheel counts as wrong.
    for (std::size_t i = 0; i < right.size(); ++i)
        if (!_buttons[i] || _buttons[i]->GetPosition() != right[i]) return false;
    return true;
}

void PasswordMenu::AcceptDown() {
    HorizontalListMenu::AcceptDown();
    PopAcceptButton();
    if (IsRight()) ShowRight();
    else ShowWrong();
}

void PasswordMenu::PopAcceptButton() {
    if (!acceptButton) return;
    // A pop still running would go on writing the scale, so it is stopped before the button is set
    // back to 0.85. The OutBack ease then carries it past 1 before it settles there.
    _checkCorrectTween.Kill();
    acceptButton->transform()->setLocalScale(glm::vec3(kAcceptPopScale));
    _checkCorrectTween = engine::Tweens::ScaleLocal(*acceptButton->transform(), 1.0f, kAcceptPopSeconds)
                             .SetEase(engine::Ease::OutBack, kAcceptPopOvershoot)
                             .SetUnscaled();
}

void PasswordMenu::ShowWrong() {
    const std::vector<int> right = RightPositions();
    // For the answer 2, 0, 3 and wheels at 2, 1, 3 the marks are Correct, Incorrect, Correct.
    for (int i = 0; i < WheelCount(); ++i)
        if (_buttons[i])
            _buttons[i]->SetStrokeColor(_buttons[i]->GetPosition() == right[i] ? PasswordButton::ResultType::Correct
                                                                               : PasswordButton::ResultType::Incorrect);
    AudioService::PlaySound("audio_ui_general_error");
    Shake();
    // Counted before the test: tries one and two leave the help text hidden, and the third gives 3
    // >= 3. OnEnable starts the count again at zero.
    ++_wrongCount;
    if (_wrongCount >= kHelpFromWrongTry && wrongLabelText) {
        wrongLabelText->gameObject()->SetActive(true);
        if (engine::RichText* label = wrongLabelText->GetText()) label->setColor(kHelpColor);
        wrongLabelText->setKey(kHelpKey);
    }
}

void PasswordMenu::Shake() {
    // The old sequence has to end first, since two shakes at once would both write the anchored
    // positions of the same wheels.
    _shakeSequence.Kill(true);
    _shakeSequence = engine::Tweens::CreateSequence();
    if (wrongMessageCanvasGroup) {
        wrongMessageCanvasGroup->setAlpha(1.0f);
        // The fade starts at time 0 and the shakes are inserted at 0 as well, so they run
        // together. The wheels stop after 0.15 s, while the message takes 2 s to fade.
        _shakeSequence.Append(
            engine::UiTweens::Fade(*wrongMessageCanvasGroup, 0.0f, kWrongFadeSeconds).SetEase(engine::Ease::InSine));
    }
    for (PasswordButton* wheel : _buttons)
        if (wheel && wheel->GetRectTransform())
            _shakeSequence.Insert(0.0f, engine::UiTweens::ShakeAnchorPos(*wheel->GetRectTransform(), kShakeSeconds, WheelShake()));
    _shakeSequence.SetUnscaled();
}

void PasswordMenu::ShowRight() {
    _correctSequence.Kill();
    // Clears the marks an earlier wrong try may have left, before OnCorrect gives each wheel its
    // final look.
    for (PasswordButton* wheel : _buttons)
        if (wheel) wheel->SetStrokeColor(PasswordButton::ResultType::Hidden);
    if (acceptButton && acceptButton->image) acceptButton->image->setColor(engine::Color::White());
    // Keeps the player from turning wheels or closing the lock during the wait. Opened sets the
    // "UI" map again, so the sequence below has to reach its callback.
    InputService::SetActionMap("Empty");
    for (PasswordButton* wheel : _buttons)
        if (wheel) wheel->OnCorrect();
    AudioService::PlaySound("audio_ui_inspect_clue_select");
    if (starEffect) starEffect->AnimateStars();
    if (lockImage && !tick.empty()) {
        lockImage->setSprite(tick);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(lockImage->transform())) rect->setSizeDelta(kTickSize);
    }
    _correctSequence = engine::Tweens::CreateSequence();
    _correctSequence.AppendInterval(kOpenSeconds).AppendCallback([this] { Opened(); }).SetUnscaled();
}

void PasswordMenu::Opened() {
    if (isSheepScreen) AudioService::PlaySound("audio_pc_unlock");
    InputService::SetActionMap("UI");
    // The lock is closed before the conversation is started, so that the two do not overlap.
    CloseMenu();
    if (correctAfterConvo && DialogueService::Instance) DialogueService::Instance->PlayConversation(correctAfterConvo->name());
}

// --- selection sounds ----------------------------------------------------------------------------

void PasswordMenu::UpdatePosition(glm::ivec2 position) {
    // Choosing the current cell again would otherwise replay the sound. While _firstFrame is set,
    // a move is made silently.
    if (position == _currentPosition) return;
    HorizontalListMenu::UpdatePosition(position);
    if (!_firstFrame) AudioService::PlaySound("audio_ui_book_navigate");
}

void PasswordMenu::EnteredButtonFromMouse() { AudioService::PlaySound("audio_ui_book_navigate"); }

}  // namespace game
