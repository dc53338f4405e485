/*
 * Runs a conversation in a dialogue box, line by line and section by section, until it ends, is
 * killed or is skipped. StartConversation leads through TryShowLine to ShowLine, which hands the
 * line to the voice service; once the text is printed, FinishPrintingSpeech either allows the next
 * press or passes a section's last line to ChooseOptions. Presses and finished voice lines meet in
 * CheckIncrement, which tests _printingLine, _canContinue and _canEnd in that order. Commands run
 * as triggers: _inTrigger is set and a handler waits on OnTriggerEnded, so whatever leaves a
 * trigger must undo both.
 */
#include "game/Dialogue/BaseDialogue.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnimator.h"
#include "game/Audio/AudioService.h"
#include "game/Dialogue/CharactersService.h"
#include "game/Dialogue/CutsceneBars.h"
#include "game/Dialogue/DialogueConversation.h"
#include "game/Dialogue/DialogueOptionMenu.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Dialogue/DialogueSkipper.h"
#include "game/Dialogue/VoiceOverService.h"
#include "game/Fonts/FontType.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"
#include "game/Interaction/InteractObject.h"
#include "game/Localization/LocalizationService.h"
#include "game/Triggers/Sequences/TriggerService.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/Utility/FadeAnimation.h"
#include "game/Utility/SettingsService.h"
#include "game/Utility/StringExtensionMethods.h"

namespace game {


namespace {

// Lines whose voice override is also the key of their text.
constexpr std::array<const char*, 6> kOverridesThatAreTextKeys = {
    "velt2_ACT3_bunny_BUN_04",           "velt2_ACT2_manager_block_CRO_03",   "velt2_ACT4_beavermom_pacing_BM_06",
    "velt2_ACT4_beavermom_pacing_BM_07", "velt2_ACT4_beavermom_pacing_BM_08", "velt2_ACT4_bunny_ghost_DUC_10"};

// Byte channels become 0..1 shares: 51 / 255.0f is 0.2. The float divisor matters, as an integer
// division would give 0.
constexpr engine::Color kSpeechColor{51 / 255.0f, 62 / 255.0f, 16 / 255.0f, 1.0f};
constexpr engine::Color kNarrationBlue{0.0f, 0.3288889f, 0.6156863f, 1.0f};

// Ignores case, to match SetupBox, which looks characters up by their lower-case id.
bool SameId(const std::string& a, const std::string& b) {
    return StringExtensionMethods::ToLower(a) == StringExtensionMethods::ToLower(b);
}

}  // namespace

// The strings are the names the fields are bound under, the underscore of "_fillSpeed" included;
// MenuInput's own fields come in through Inherit.
void BaseDialogue::Describe(engine::Fields<BaseDialogue>& f) {
    f.Inherit<MenuInput>();
    f("textAnimatorPlayer", &BaseDialogue::textAnimatorPlayer);
    f("dialogueBoxText", &BaseDialogue::dialogueBoxText);
    f("nameLabelText", &BaseDialogue::nameLabelText);
    f("textboxImage", &BaseDialogue::textboxImage);
    f("nameLabelShadow", &BaseDialogue::nameLabelShadow);
    f("optionMenu", &BaseDialogue::optionMenu);
    f("nextButton", &BaseDialogue::nextButton);
    f("dialogueSkipper", &BaseDialogue::dialogueSkipper);
    f("skipButton", &BaseDialogue::skipButton);
    f("_fillSpeed", &BaseDialogue::_fillSpeed);
}

// These two subscriptions are made once and stay while the box is disabled, unlike the voice one,
// which follows OnEnable and OnDisable.
void BaseDialogue::Awake() {
    if (textAnimatorPlayer) textAnimatorPlayer->onTextShowed.Add(this, &BaseDialogue::FinishPrintingSpeech);
    if (skipButton) skipButton->OnPressed.Add(this, &BaseDialogue::OnSkipPressed);
}

void BaseDialogue::OnEnable() {
    MenuInput::OnEnable();
    // The event is static and outlives this box, so OnDisable has to remove the handler; otherwise
    // a hidden box would go on advancing with voice lines.
    VoiceOverService::OnLineFinished.Add(this, &BaseDialogue::TryStartNextLine);
}

void BaseDialogue::OnDisable() {
    MenuInput::OnDisable();
    VoiceOverService::OnLineFinished.Remove(this, &BaseDialogue::TryStartNextLine);
    _animationSequence.Kill();
    _nextButtonTween.Kill(true);
}

std::string BaseDialogue::GetConversationName() const {
    const DialogueConversation* conversation = GetCurrentConversation();
    return conversation ? conversation->Id : std::string();
}

// --- starting ------------------------------------------------------------------------------------

engine::Sequence BaseDialogue::StartConversation(DialogueConversation& conversation, bool restart) {
    // A second start is refused with an empty sequence and leaves the running conversation as it
    // is. Only `restart` passes while InDialogue is set, and it resumes at the conversation's
    // current line instead of its start.
    if (DialogueService::InDialogue && !restart) {
        // The warning names the service's current dialogue, which may be another box than this
        // one; without a service it names this box's own conversation.
        const BaseDialogue* live = DialogueService::Instance ? DialogueService::Instance->CurrentDialogue.get() : this;
        engine::Log::Warning("Already in conversation: " + (live ? live->GetConversationName() : std::string()) +
                             ". Trying to start: " + conversation.Id + ".");
        return {};
    }
    InputService::SetActionMap("UI");
    DialogueService::InDialogue = true;
    InteractObject::DisableInteractions(true);
    _currentConversation = &conversation;
    _ending = false;
    _currentLine = restart ? conversation.GetCurrentLine() : conversation.StartConversation();
    if (dialogueBoxText) dialogueBoxText->setText("");
    // Activating comes before the first line is shown, so a box that was inactive has already
    // subscribed to OnLineFinished in OnEnable.
    gameObject()->SetActive(true);
    engine::Sequence sequence = RestartAnimationSequence();
    // The first line waits for the sequence to complete, so an opening animation put into the
    // returned sequence plays before it.
    sequence.OnComplete([this] { TryShowLine(); });
    return sequence;
}

// One sequence serves both opening and hiding: the old one is killed before its replacement is
// made, so the two do not run side by side. It runs on unscaled time, so a paused game does not
// hold it up.
engine::Sequence BaseDialogue::RestartAnimationSequence() {
    _animationSequence.Kill(true);
    _animationSequence = engine::Tweens::CreateSequence();
    _animationSequence.SetUnscaled().SetLink(this);
    return _animationSequence;
}

// --- one line ------------------------------------------------------------------------------------

void BaseDialogue::TryShowLine() {
    // Presses are blocked until the line has been printed; FinishPrintingSpeech allows them again.
    _canContinue = false;
    ShowNextButton(false);
    if (!_currentLine) {  // a section without lines goes straight to its way out
        EndSection();
        return;
    }
    if (_currentLine->StartCommand.empty()) {
        ShowLine();
        return;
    }
    _inTrigger = true;
    // Subscribed before the trigger is played, so that one which ends at once is still heard.
    // ShowLine then runs as the handler.
    TriggerService::OnTriggerEnded.Add(this, &BaseDialogue::ShowLine);
    TriggerService::PlayTrigger(_currentLine->StartCommand);
}

void BaseDialogue::ShowLine() {
    _inTrigger = false;
    // Taken off again here, or the end of any later trigger would show the line a second time. On
    // the direct call from TryShowLine there is nothing to remove.
    TriggerService::OnTriggerEnded.Remove(this, &BaseDialogue::ShowLine);
    // Has to come before PlayDialogue, which is given _currentCharacter. The text itself is not
    // set here; PrintSpeech does that.
    SetupBox();
    if (dialogueBoxText) dialogueBoxText->setText("");
    if (VoiceOverService::Instance) VoiceOverService::Instance->PlayDialogue(GetVOLine(false), _currentCharacter);
}

void BaseDialogue::SetupBox() {
    if (!_currentLine) return;
    // Consecutive lines of one speaker keep the character already found. Hiding or killing the
    // conversation clears it, so the next one looks it up afresh.
    if (_currentCharacter && SameId(_currentCharacter->Id, _currentLine->CharacterId)) return;
    _currentCharacter = CharactersService::GetCharacter(StringExtensionMethods::ToLower(_currentLine->CharacterId));
    if (nameLabelShadow && _currentCharacter) nameLabelShadow->setColor(_currentCharacter->Color);
}

// Builds the line's key from the conversation id, the first three letters of the character id in
// capitals and a number of at least two digits: "velt2_ACT3_bunny", "bunny" and 4 give
// "velt2_ACT3_bunny_BUN_04", while 12 ends in "_12". A character id shorter than three letters is
// used whole. An override replaces the key for the voice, but for the text only when it is in the
// list above.
std::string BaseDialogue::GetVOLine(bool forLocalize) const {
    if (!_currentLine || !_currentConversation) return "";
    const int number = _currentLine->VoiceLineIndex;
    const std::string built = _currentConversation->Id + "_" +
                              StringExtensionMethods::ToUpper(_currentLine->CharacterId.substr(0, 3)) + "_" +
                              (number < 10 ? "0" : "") + std::to_string(number);
    const std::string& override = _currentLine->VoiceLineOverride;
    if (!forLocalize) return override.empty() ? built : override;
    for (const char* key : kOverridesThatAreTextKeys)
        if (override == key) return override;
    return built;
}

// The text written in the conversation is the fallback when no translation is found for the key.
std::string BaseDialogue::GetDialogueText() const {
    std::string translated;
    if (LocalizationService::GetLocalisedDialogue(GetVOLine(true), translated)) return translated;
    return _currentLine ? _currentLine->Speech : std::string();
}

void BaseDialogue::PrintSpeech(const std::string& speech) {
    // Set before the text is shown, because FinishPrintingSpeech clears it, and without an
    // animator that happens within this call.
    _printingLine = true;
    const std::string prepared = PrepareSpeech(speech);
    // Must run before the text is shown, since it uses the same text field to measure and leaves
    // it empty.
    CheckTextBoxCentering(prepared);
    if (textAnimatorPlayer) {
        textAnimatorPlayer->ShowText(prepared);
        return;
    }
    if (dialogueBoxText) dialogueBoxText->setText(prepared);
    FinishPrintingSpeech();
}

// Resets the style first, because the line before may have changed colour, size or slant, then
// applies the marker in front, if there is one. "*Rain falls" becomes "Rain falls" in blue
// italics, "_" gives a fixed size of 30 and "/" italics alone. Only the first character counts,
// and it is removed before the special cases are replaced.
std::string BaseDialogue::PrepareSpeech(std::string speech) {
    if (dialogueBoxText) {
        dialogueBoxText->setColor(kSpeechColor);
        dialogueBoxText->setBold(false);
        dialogueBoxText->setItalic(false);
        dialogueBoxText->setEnableAutoSizing(true);
        dialogueBoxText->setFontSize(53.0f);
        dialogueBoxText->setFont(LocalizationService::GetLocalFont(FontType::Dialogue).name());
    }
    if (textAnimatorPlayer) {
        const std::string& language = SettingsService::Instance().CurrentLanguage;
        // Chinese and Korean wait four times as long for each character, 0.06 against 0.015.
        textAnimatorPlayer->waitForNormalChars = language == "Chinese" || language == "Korean" ? 0.06f : 0.015f;
        textAnimatorPlayer->waitLong = 0.3f;
        textAnimatorPlayer->waitMiddle = 0.1f;
    }
    _smoll = false;
    // front() on an empty string is undefined, so an empty speech gets a marker that matches
    // nothing.
    const char marker = speech.empty() ? '\0' : speech.front();
    if (marker == '*' || marker == '_' || marker == '/') speech.erase(0, 1);
    if (dialogueBoxText) {
        if (marker == '*') dialogueBoxText->setColor(kNarrationBlue), dialogueBoxText->setItalic(true);
        if (marker == '_') dialogueBoxText->setEnableAutoSizing(false), dialogueBoxText->setFontSize(30.0f);
        if (marker == '/') dialogueBoxText->setItalic(true);
    }
    _smoll = marker == '_';
    const std::string formatted = LocalizationService::CheckForSpecialCases(speech);
    if (dialogueBoxText) dialogueBoxText->setText("");
    return formatted;
}

// Sets the whole text once to learn how many lines it wraps to, then chooses the layout: one line
// is centred, two are left-aligned with an inset of 160, three or more get an inset of 172.5 and
// tighter spacing. The text is cleared afterwards so that printing starts from an empty box.
void BaseDialogue::CheckTextBoxCentering(const std::string& speech) {
    if (!dialogueBoxText) return;
    dialogueBoxText->setText(speech);
    const int lines = dialogueBoxText->lineCount();
    engine::RectTransform* rect = dialogueBoxText->rectTransform();
    const float inset = lines > 2 ? 172.5f : 160.0f;
    dialogueBoxText->setAlignment(lines == 1 ? engine::TextAlignment::Center : engine::TextAlignment::Left);
    dialogueBoxText->setLineSpacing(lines > 2 ? -30.0f : 0.0f);
    if (rect) {
        rect->setOffsetMin({136.0f, inset});
        // The upper corner's offsets are negative because they are measured inwards, so the same
        // inset applies at the top and the bottom.
        rect->setOffsetMax({-155.0f, -inset});
    }
    dialogueBoxText->setText("");
}

// Called by the text animator when the text is out, or directly by PrintSpeech when there is no
// animator. The last line of a section offers no plain next step and goes on to the section's
// options.
void BaseDialogue::FinishPrintingSpeech() {
    _printingLine = false;
    if (!_currentConversation) return;
    if (!_currentConversation->IsLineEndOfSection()) {
        _canContinue = true;
        ShowNextButton(true);
        return;
    }
    EndSection();
}

bool BaseDialogue::WillShowOptions() const {
    if (!_currentConversation || !_currentConversation->IsLineEndOfSection()) return false;
    const std::vector<DialogueSectionEndOption> options = _currentConversation->GetFinalOptions();
    // A lone option without text is a plain way onward, which ChooseOptions follows without
    // showing a menu.
    return !(options.size() == 1 && options.front().OptionText.empty());
}

// --- the section's end ---------------------------------------------------------------------------

void BaseDialogue::EndSection() {
    ChooseOptions(_currentConversation->GetFinalOptions());
}

void BaseDialogue::ChooseOptions(const std::vector<DialogueSectionEndOption>& options) {
    _oneOption = false;
    if (options.empty()) {
        // Nothing leads on from here: end where the conversation stands rather than wait forever.
        const DialogueSection* section = _currentConversation->GetCurrentSection();
        engine::Log::Warning("conversation " + _currentConversation->Id + " has no way out of section " +
                             (section ? section->Id : std::string("(none)")) + "; it ends here");
        HideConversation(true);
        return;
    }
    if (options.size() == 1 && options.front().OptionText.empty()) {
        // Set before TryParseOption, which reads it: a lone way onward waits for a press, while a
        // choice from the menu has already had one.
        _oneOption = true;
        TryParseOption(options.front());
        return;
    }
    ShowOptions(options);
}

void BaseDialogue::ShowOptions(const std::vector<DialogueSectionEndOption>& options) {
    if (!optionMenu) {
        engine::Log::Error("dialogue box " + name() + " has no option menu; the conversation ends");
        HideConversation(true);
        return;
    }
    optionMenu->Setup(options, _currentCharacter);
    optionMenu->gameObject()->SetActive(true);
    // Removing first keeps the handler attached once, even if the options are shown again before
    // one is chosen.
    optionMenu->OnOptionSelected.Remove(this, &BaseDialogue::HideOptions);
    optionMenu->OnOptionSelected.Add(this, &BaseDialogue::HideOptions);
}

void BaseDialogue::PutOptionsAway() {
    if (!optionMenu) return;
    optionMenu->OnOptionSelected.Remove(this, &BaseDialogue::HideOptions);
    optionMenu->PutAway();
    optionMenu->gameObject()->SetActive(false);
}

void BaseDialogue::HideOptions(int index) {
    if (optionMenu) {
        optionMenu->OnOptionSelected.Remove(this, &BaseDialogue::HideOptions);
        optionMenu->gameObject()->SetActive(false);
    }
    // The options are fetched again instead of being kept from ShowOptions, so the index is
    // checked against the present list. With two options left, 0 and 1 pass, while 2 offers the
    // list anew.
    const std::vector<DialogueSectionEndOption> options = _currentConversation->GetFinalOptions();
    if (index < 0 || index >= static_cast<int>(options.size())) {
        engine::Log::Error("conversation " + _currentConversation->Id + ": the chosen option no longer applies");
        ChooseOptions(options);
        return;
    }
    TryParseOption(options[static_cast<std::size_t>(index)]);
}

void BaseDialogue::TryParseOption(const DialogueSectionEndOption& option) {
    _currentOption = option;
    if (option.EndCommand.empty()) {
        ParseOption();
        return;
    }
    // A lone ending with a command waits for the player: CheckIncrement plays the command after
    // the next press. ParseOption is not run on this path, so the section to start from next time
    // is stored here.
    if (option.IsEnd && _oneOption) {
        _currentConversation->ChangeStartSection(option.NextSectionId);
        _canEnd = true;
        ShowNextButton(true);
        return;
    }
    _inTrigger = true;
    TriggerService::OnTriggerEnded.Add(this, &BaseDialogue::ParseOption);
    TriggerService::PlayTrigger(option.EndCommand);
}

// Carries out _currentOption, either at once or when its command's trigger has ended. A lone
// option only arms the next press, through SetToEnd or SetToContinue; a menu choice hides the box
// or goes on to the next line immediately.
void BaseDialogue::ParseOption() {
    _inTrigger = false;
    TriggerService::OnTriggerEnded.Remove(this, &BaseDialogue::ParseOption);
    if (!_currentOption) return;
    // Cleared first: what follows may already reach the next section's end.
    const DialogueSectionEndOption option = *_currentOption;
    const bool oneOption = _oneOption;
    _oneOption = false;
    _currentOption.reset();
    if (option.IsEnd) {
        _currentConversation->ChangeStartSection(option.NextSectionId);
        if (oneOption) SetToEnd();
        else HideConversation(true);
        return;
    }
    // Checked before the jump, so that the conversation never moves to a section it lacks.
    if (EndIfSectionMissing(option.NextSectionId)) return;
    _currentConversation->ChangeCurrentSection(option.NextSectionId);
    if (oneOption) SetToContinue();
    else IncrementLine();
}

// True means the conversation is already being hidden, and the caller must return without touching
// the section.
bool BaseDialogue::EndIfSectionMissing(const std::string& sectionId) {
    if (_currentConversation->FindSection(sectionId)) return false;
    engine::Log::Error("conversation " + _currentConversation->Id + " jumps to section " + sectionId +
                       ", which it does not have; the conversation ends");
    HideConversation(true);
    return true;
}

void BaseDialogue::SetToContinue() {
    _canContinue = true;
    ShowNextButton(true);
}

void BaseDialogue::SetToEnd() {
    _canEnd = true;
    ShowNextButton(true);
}

// --- advancing -----------------------------------------------------------------------------------

void BaseDialogue::IncrementLine() {
    _currentLine = _currentConversation->GetNextLine();
    // Cleared before the voice is stopped, so that a line-finished event raised by the stop could
    // not advance a second line.
    _canContinue = false;
    StopVoice();
    TryShowLine();
}

void BaseDialogue::CancelShowLine() {
    _animationSequence.Kill(true);
    if (textAnimatorPlayer) textAnimatorPlayer->SkipTypewriter();
}

// One press does one thing: it cuts the printing short, moves to the next line, or ends the
// conversation. `sound` is false when a finished voice line stands in for the press.
void BaseDialogue::CheckIncrement(bool sound) {
    if (_printingLine) {
        CancelShowLine();
        return;
    }
    if (_canContinue) {
        if (sound) AudioService::PlaySound(kProgressClick);
        IncrementLine();
        return;
    }
    if (!_canEnd || _ending) return;
    // An ending with a command takes two passes. The first hides the box but keeps the
    // conversation alive while the trigger runs; HideConversation(false) leaves _ending false, so
    // the guard above lets the second through. That pass finds _inTrigger set, skips this branch
    // and ends for good below, without a second click.
    if (!_inTrigger && _currentOption && _currentOption->IsEnd && !_currentOption->EndCommand.empty()) {
        if (sound) AudioService::PlaySound(kProgressClick);
        HideConversation(false);
        _inTrigger = true;
        TriggerService::OnTriggerEnded.Add(this, &BaseDialogue::CheckIncrementWrapper);
        TriggerService::PlayTrigger(_currentOption->EndCommand);
        return;
    }
    if (sound && !_inTrigger) AudioService::PlaySound(kProgressClick);
    TriggerService::OnTriggerEnded.Remove(this, &BaseDialogue::CheckIncrementWrapper);
    _inTrigger = false;
    _canEnd = false;
    HideConversation(true);
}

void BaseDialogue::ShowNextButton(bool show) {
    // The old tween goes first, or it would keep writing the scale that is reset to zero below.
    _nextButtonTween.Kill();
    if (!nextButton) return;
    if (!show) {
        nextButton->SetActive(false);
        return;
    }
    nextButton->SetActive(true);
    engine::Transform& indicator = *nextButton->transform();
    indicator.setLocalScale(glm::vec3(0.0f));
    _nextButtonTween = engine::Tweens::ScaleLocal(indicator, 1.0f, 0.25f).SetEase(engine::Ease::OutBack).SetUnscaled();
}

void BaseDialogue::StopVoice() const {
    if (VoiceOverService::Instance) VoiceOverService::Instance->TryStop();
}

// Under auto-play a finished voice line acts as a silent press. If the text is still printing,
// that press only completes it.
void BaseDialogue::TryStartNextLine() {
    if (!SettingsService::Instance().AutoPlayDialogue() || _inTrigger || _skipping) return;
    CheckIncrement(false);
}

void BaseDialogue::AcceptUp() {
    MenuInput::AcceptUp();
    if (!_inTrigger && !_skipping && !_firstFrame) CheckIncrement(true);
}

void BaseDialogue::Mouse0Up() {
    if (!InputService::IsMousingMenus || _inTrigger || _skipping || _firstFrame) return;
    if (skipButton && skipButton->IsMouseEntered()) return;  // the skip control takes this tap
    CheckIncrement(true);
}

// --- hiding and ending ---------------------------------------------------------------------------

engine::Sequence BaseDialogue::HideConversation(bool conversationEnd) {
    _ending = conversationEnd;
    _currentCharacter = nullptr;
    engine::Sequence sequence = RestartAnimationSequence();
    sequence.OnComplete([this, conversationEnd] { FinishHide(conversationEnd); });
    return sequence;
}

void BaseDialogue::FinishHide(bool conversationEnd) {
    if (dialogueBoxText) dialogueBoxText->setText("");
    DialogueService::InDialogue = !conversationEnd;
    StopVoice();
    if (!conversationEnd) return;
    gameObject()->SetActive(false);
    RestoreGameplay();
    // Comes last: a conversation started in answer to this finds InDialogue false, and its own
    // action map and interaction lock are not undone by RestoreGameplay.
    if (DialogueService::Instance) DialogueService::Instance->EndedConversation();
}

// An open menu keeps interactions, the HUD and the action map as it set them.
void BaseDialogue::RestoreGameplay() const {
    if (MenuService::IsInMenu()) return;
    // Lifts the interaction lock and, with the action map below, the UI input that
    // StartConversation set.
    InteractObject::DisableInteractions(false);
    MenuService::HideHud(false);
    InputService::SetActionMap("Gameplay");
}

// Drops the three handlers that can be waiting for a trigger. Call it before killing a trigger,
// whose end could otherwise show a line or follow an option of the conversation being left.
void BaseDialogue::StopListeningForTriggers() {
    TriggerService::OnTriggerEnded.Remove(this, &BaseDialogue::ShowLine);
    TriggerService::OnTriggerEnded.Remove(this, &BaseDialogue::ParseOption);
    TriggerService::OnTriggerEnded.Remove(this, &BaseDialogue::CheckIncrementWrapper);
}

// Ends the conversation within this call, with no closing sequence, from whatever state it is in;
// hence the option menu, the trigger handlers and the state flags are all cleared here.
void BaseDialogue::KillConversation() {
    StopListeningForTriggers();
    PutOptionsAway();
    ShowNextButton(false);
    _currentCharacter = nullptr;
    _inTrigger = _canContinue = _canEnd = _printingLine = false;
    _animationSequence.Kill();
    if (dialogueBoxText) dialogueBoxText->setText("");
    gameObject()->SetActive(false);
    DialogueService::InDialogue = false;
    RestoreGameplay();
    if (DialogueService::Instance) DialogueService::Instance->EndedConversation();
}

// --- skipping ------------------------------------------------------------------------------------

void BaseDialogue::OnSkipPressed(BaseButton*) {
    // _skipping stays set until the fade's delayed call runs, so a second press cannot start
    // another skip meanwhile.
    if (DialogueService::InDialogue && !_skipping) SkipConversation(0);
}

// `counter` is the number of sections already skipped in this run. The limit stops sections that
// lead to each other in a circle through lone options from being skipped forever.
void BaseDialogue::SkipConversation(int counter) {
    if (counter > kMaxSkipDepth) {
        engine::Log::Warning("too deep into skip conversation");
        return;
    }
    if (!_currentConversation || !DialogueService::InDialogue) {
        engine::Log::Warning("no converstion currently playing");
        return;
    }
    _skipFill = 0.0f;
    if (dialogueSkipper) dialogueSkipper->SetValue(0.0f);
    // While a section's last line is printing, a skip only completes that line, which brings up
    // its options.
    if (_currentConversation->IsLineEndOfSection() && _printingLine) {
        CancelShowLine();
        return;
    }
    if (textAnimatorPlayer) textAnimatorPlayer->StopShowingText();
    _skipping = true;
    if (FadeAnimation::Instance) FadeAnimation::Instance->Play(0.3f, 0.7f, 0.3f, 100, false, true, true);
    if (CutsceneBars::Instance) CutsceneBars::Instance->HideBars();
    // Unscaled time lets the skip go on while the game is paused.
    engine::Tweens::DelayedCall(0.35f, [this, counter] { AfterSkipFade(counter); }, engine::TweenTime::Unscaled)
        .SetLink(this);
}

// Runs while the screen is dark: everything the skipped lines and lone options would have done.
void BaseDialogue::AfterSkipFade(int counter) {
    _skipping = false;
    _animationSequence.Kill(true);
    _canContinue = _canEnd = _printingLine = false;
    // Must precede KillCurrentTrigger below, so that the killed trigger cannot call back into the
    // line being skipped.
    StopListeningForTriggers();
    _currentOption.reset();
    ShowNextButton(false);
    if (_inTrigger) TriggerService::KillCurrentTrigger(true);
    _inTrigger = false;
    for (const std::string& command : _currentConversation->GetFutureCommandsInSection())
        TriggerService::PlayAndSkipTrigger(command);
    const std::vector<DialogueSectionEndOption> options = _currentConversation->GetFinalOptions();
    // No option or several cannot be skipped past, so the last line is shown and the player
    // decides. A single option is followed here even if it has text, where ChooseOptions would
    // open the menu.
    if (options.size() != 1) {
        InstantCancelForMap();
        return;
    }
    const DialogueSectionEndOption& option = options.front();
    if (!option.EndCommand.empty()) TriggerService::PlayAndSkipTrigger(option.EndCommand);
    if (option.IsEnd) {
        _currentConversation->ChangeStartSection(option.NextSectionId);
        HideConversation(true);
        return;
    }
    if (EndIfSectionMissing(option.NextSectionId)) return;
    _currentConversation->ChangeCurrentSection(option.NextSectionId);
    // The next section is skipped the same way, with a fade of its own. _printingLine was cleared
    // above, so the last-line check does not stop it.
    SkipConversation(counter + 1);
}

void BaseDialogue::InstantCancelForMap() {
    _currentLine = _currentConversation->SetToFinalLine();
    if (!_currentLine) {
        EndSection();
        return;
    }
    // Called directly and not through TryShowLine, so the line's StartCommand is not played from
    // here. CancelShowLine then cuts the typewriter short, so the options need not wait for it.
    ShowLine();
    CancelShowLine();
}

}  // namespace game
