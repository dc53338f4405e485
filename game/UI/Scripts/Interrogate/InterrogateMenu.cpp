/*
 * Runs the question menu from opening to the chosen conversation, and keeps the flags of asked
 * questions in a static store shared by all menus. Setup fills the buttons from a question set,
 * and OnEnable widens the menu before the grid takes input. A press passes through ButtonPressed,
 * which marks the question asked, to AskQuestion, which closes the menu and starts the
 * conversation once the closing sequence completes. Closing and opening share one sequence, so
 * starting either kills the other.
 */
#include "game/UI/Scripts/Interrogate/InterrogateMenu.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/Audio/AudioService.h"
#include "game/BoolsAndChecks/StateCheck.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/UI/Scripts/Interrogate/InterrogateButton.h"
#include "game/UI/Scripts/Interrogate/InterrogateSO.h"
#include "game/UI/Scripts/MenuService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(InterrogateMenu)

InterrogateMenu::Store InterrogateMenu::_interrogationSaves;

// The store is static and outlives any menu object, so each run has to start by emptying it.
CASEBOOK_RESET_EACH_RUN([] { InterrogateMenu::Load({}); })

namespace {

constexpr float kOpenSeconds = 0.15f;
constexpr float kCloseSeconds = 0.15f;
constexpr float kHideDelaySeconds = 0.01f;
constexpr float kOpenWidth = 1.5f;

}  // namespace

void InterrogateMenu::Describe(engine::Fields<InterrogateMenu>& f) {
    f.Inherit<GridListMenu>();
    f("buttons", &InterrogateMenu::buttons);
    f("closePromptButton", &InterrogateMenu::closePromptButton);
}

// --- the store -----------------------------------------------------------------------------------

InterrogateMenu::Store InterrogateMenu::Save() { return _interrogationSaves; }

void InterrogateMenu::Load(const Store& saved) { _interrogationSaves = saved; }

// The reference points into the store itself, so writes through it are kept, and it must not be
// held across a Load, which replaces the contents.
std::vector<bool>& InterrogateMenu::FlagsOf(const std::string& setName) {
    std::vector<bool>& flags = _interrogationSaves[setName];
    if (flags.size() < kQuestionSlots) flags.resize(kQuestionSlots, false);
    return flags;
}

bool InterrogateMenu::WasAsked(const std::string& setName, int index) {
    // A lookup with find, unlike FlagsOf, adds no entry for a set that was only asked about.
    const auto found = _interrogationSaves.find(setName);
    if (found == _interrogationSaves.end() || index < 0) return false;
    const std::vector<bool>& flags = found->second;
    return index < static_cast<int>(flags.size()) && flags[index];
}

void InterrogateMenu::UpdateSave(int index) {
    if (!_currentSO || index < 0) return;
    std::vector<bool>& flags = FlagsOf(_currentSO->assetName());
    // Menus may have more buttons than the six slots: index 6 grows the list to 7 flags, with any
    // gap filled with false.
    if (index >= static_cast<int>(flags.size())) flags.resize(index + 1, false);
    flags[index] = true;
}

// --- opening and closing -------------------------------------------------------------------------

void InterrogateMenu::Setup(const InterrogateSO& set) {
    _currentSO = &set;
    const std::vector<bool>& flags = FlagsOf(set.assetName());
    const int questions = set.QuestionCount();
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        InterrogateButton* button = buttons[i];
        if (!button) continue;
        // A set with fewer questions than the menu has buttons leaves the rest out.
        button->gameObject()->SetActive(i < questions);
        // The list can be shorter than the buttons, for example 6 flags against 8 buttons; the
        // missing ones read as not asked.
        if (i < questions)
            button->Setup(set.sprites[i], set.conversations[i], set.CanAsk(i),
                          i < static_cast<int>(flags.size()) && flags[i]);
    }
}

void InterrogateMenu::ReOpenMenu() {
    // Setup runs again before the menu shows, so the new tick and any condition changed by the
    // conversation are seen at once.
    if (_currentSO) Setup(*_currentSO);
    (baseObject ? baseObject : gameObject())->SetActive(true);
}

void InterrogateMenu::OnEnable() {
    // This is the only place the lock set by AskQuestion is released.
    _questionUnderway = false;
    AudioService::PlaySound("audio_ui_general_pause");
    _animateSequence.Kill();
    // Only x starts at 0; y and z already have their full 1.5, so the menu opens sideways.
    transform()->setLocalScale({0.0f, kOpenWidth, kOpenWidth});
    _animateSequence = engine::Tweens::CreateSequence();
    _animateSequence.Append(engine::Tweens::ScaleLocalX(*transform(), kOpenWidth, kOpenSeconds).SetEase(engine::Ease::Linear))
        .AppendCallback([this] { OpenFully(); })
        .SetUnscaled();
    if (closePromptButton) closePromptButton->OnPressed.Add(this, &InterrogateMenu::CloseMenuButton);
}

// The grid takes input and focus only once the menu stands open.
void InterrogateMenu::OpenFully() { GridListMenu::OnEnable(); }

void InterrogateMenu::OnDisable() {
    DisableInput();
    GridListMenu::OnDisable();
    if (closePromptButton) closePromptButton->OnPressed.Remove(this, &InterrogateMenu::CloseMenuButton);
}

// The menu is switched off 0.15 + 0.01 = 0.16 s after the call, in unscaled time. The returned
// sequence lets the caller attach work for when it completes.
engine::Sequence InterrogateMenu::CloseMenu(bool hiding) {
    _animateSequence.Kill();
    _animateSequence = engine::Tweens::CreateSequence();
    _animateSequence.Append(engine::Tweens::ScaleLocalX(*transform(), 0.0f, kCloseSeconds).SetEase(engine::Ease::Linear))
        .AppendInterval(kHideDelaySeconds)
        .AppendCallback([this, hiding] {
            (baseObject ? baseObject : gameObject())->SetActive(false);
            // `hiding` is passed on so that the menu service can tell a pause for a conversation
            // from a real close.
            MenuService::CloseInterrogateMenu(hiding);
        })
        .SetUnscaled();
    return _animateSequence;
}

engine::Sequence InterrogateMenu::HideMenu() {
    // The service is told at once, before the animation starts, and hears from CloseMenu's
    // callback when the menu is off.
    MenuService::HideInterrogateMenu();
    return CloseMenu(true);
}

void InterrogateMenu::CloseMenuButton(BaseButton*) {
    // The lock guards player requests only; CloseMenu itself stays open to AskQuestion, which sets
    // the lock before it closes the menu.
    if (!_questionUnderway) CloseMenu(false);
}

void InterrogateMenu::StartDown() { CloseMenuButton(nullptr); }

void InterrogateMenu::DeclineDown() { CloseMenuButton(nullptr); }

// --- questions -----------------------------------------------------------------------------------

int InterrogateMenu::PositionOf(const BaseButton* button) const {
    // The position in `buttons` is also the question's index in the set and in its flags, so the
    // order of this list must match the data.
    const auto found = std::find(buttons.begin(), buttons.end(), button);
    return found == buttons.end() ? -1 : static_cast<int>(found - buttons.begin());
}

void InterrogateMenu::ButtonPressed(BaseButton* pressed) {
    if (_questionUnderway) return;
    const int position = PositionOf(pressed);
    // The grid may report a button that is not a question; it is ignored without a sound.
    if (position < 0) return;
    const InterrogateButton& button = *buttons[position];
    if (!button.IsAskable() || !button.conversation) {
        AudioService::PlaySound("audio_ui_general_error");
        return;
    }
    AudioService::PlaySound("audio_ui_general_select");
    // The flag is set before the conversation starts, so a question counts as asked from the
    // press, not from the end of its conversation.
    UpdateSave(position);
    AskQuestion(button);
}

void InterrogateMenu::AskQuestion(const InterrogateButton& button) {
    _questionUnderway = true;
    // The name is copied into the callback, which runs after this call has returned and no longer
    // needs the button.
    const std::string conversation = button.conversation->name();
    HideMenu().OnComplete([conversation] {
        if (PlayerUnit::Instance) PlayerUnit::Instance->TryTurningNpcToTalk();
        if (DialogueService::Instance) DialogueService::Instance->PlayConversation(conversation);
    });
}

// --- selection sounds ----------------------------------------------------------------------------

void InterrogateMenu::UpdatePosition(glm::ivec2 position) {
    // Staying on the same cell skips both the grid update and the sound.
    if (position == _currentPosition) return;
    GridListMenu::UpdatePosition(position);
    if (!_firstFrame) AudioService::PlaySound("audio_ui_general_navigate");
}

void InterrogateMenu::EnteredButtonFromMouse() {
    GridListMenu::EnteredButtonFromMouse();
    AudioService::PlaySound("audio_ui_general_navigate");
}

}  // namespace game
