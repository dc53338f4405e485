#pragma once
// BaseDialogue: the dialogue box that plays one conversation line by line. The presenters (the
// speech bubble; the cutscene box) add the animations and the layout; the flow is here.
//
// A line: its start command runs first as a scene trigger and is awaited through
// TriggerService::OnTriggerEnded (`_inTrigger`); then the speaker is set up and the speech is
// typed (`_printingLine`); then a press continues (`_canContinue`), or at the section's end the
// final options are offered, or a lone silent option is taken by itself, possibly running its
// end command before a press ends (`_canEnd`) or continues. An end option sets the resume point.
// The end hides the box, gives interactions, the HUD and the "Gameplay" map back unless a menu
// is open, and reports to DialogueService::EndedConversation.
//
// Ways out the file did not give: a section end with no option that applies ends the
// conversation where it stands, and a jump to a section the file lacks ends it with an error.
//
// Input: releasing Accept, or a tap while the pointer drives the menus, advances unless a command
// runs or a skip is under way. With autoplay on, the end of a line's voice advances as a press
// would, without the click; a line without a voice waits for a press. SkipConversation runs the rest of a conversation at once behind a fade, up
// to the next real choice or the end, through at most 101 sections of lone options.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"
#include "game/Dialogue/DialogueSectionEndOption.h"
#include "game/InputSystemPlus/UI/Menus/MenuInput.h"

namespace engine {
class GameObject;
class Image;
class RichText;
class TextAnimator;
}  // namespace engine

namespace game {

class BaseButton;
class DialogueCharacter;
class DialogueConversation;
class DialogueOptionMenu;
class DialogueSkipper;
struct DialogueLine;

class BaseDialogue : public MenuInput {
public:
    static constexpr const char* kProgressClick = "audio_ui_dialogue_progress_click";
    static constexpr int kMaxSkipDepth = 100;

    engine::TextAnimator* textAnimatorPlayer = nullptr;
    engine::RichText* dialogueBoxText = nullptr;
    engine::RichText* nameLabelText = nullptr;
    engine::Image* textboxImage = nullptr;
    engine::Image* nameLabelShadow = nullptr;
    DialogueOptionMenu* optionMenu = nullptr;
    engine::GameObject* nextButton = nullptr;
    DialogueSkipper* dialogueSkipper = nullptr;
    /// The skip control: pressing it skips the conversation.
    BaseButton* skipButton = nullptr;
    float _fillSpeed = 1.0f;

    static void Describe(engine::Fields<BaseDialogue>& f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Gives the entry sequence, or none when a conversation is already live (the start is refused).
    virtual engine::Sequence StartConversation(DialogueConversation& conversation, bool restart = false);
    virtual engine::Sequence HideConversation(bool conversationEnd = false);
    virtual void SetupBox();
    virtual void ShowLine();
    virtual void PrintSpeech(const std::string& speech);
    virtual void CheckTextBoxCentering(const std::string& speech);
    virtual void ShowOptions(const std::vector<DialogueSectionEndOption>& options);
    virtual void HideOptions(int index);

    virtual void KillConversation();
    void TryShowLine();
    void ShowNextButton(bool show);
    std::string GetVOLine(bool forLocalize = false) const;
    std::string GetDialogueText() const;
    std::string PrepareSpeech(std::string speech);
    void FinishPrintingSpeech();
    void TryParseOption(const DialogueSectionEndOption& option);
    void ParseOption();
    void IncrementLine();
    void CancelShowLine();
    void CheckIncrement(bool sound = true);
    void CheckIncrementWrapper() { CheckIncrement(true); }
    void TryStartNextLine();
    void SkipConversation(int counter = 0);
    void InstantCancelForMap();
    void SetToContinue();
    void SetToEnd();
    bool CanEnd() const { return _canEnd; }
    virtual DialogueConversation* GetCurrentConversation() const { return _currentConversation; }
    /// The current conversation's id; "" when there is none.
    std::string GetConversationName() const;

    void AcceptUp() override;
    void Mouse0Up() override;

    const DialogueLine* CurrentLine() const { return _currentLine; }
    const DialogueCharacter* CurrentCharacter() const { return _currentCharacter; }
    bool IsPrintingLine() const { return _printingLine; }
    bool IsInTrigger() const { return _inTrigger; }
    bool CanContinue() const { return _canContinue; }
    bool IsSkipping() const { return _skipping; }

protected:
    /// Completes and kills the running animation and makes a new unscaled sequence current.
    engine::Sequence RestartAnimationSequence();
    /// Whether the current line will be followed by a menu of options (not by a lone silent one).
    bool WillShowOptions() const;

    DialogueConversation* _currentConversation = nullptr;
    const DialogueLine* _currentLine = nullptr;
    std::optional<DialogueSectionEndOption> _currentOption;
    DialogueCharacter* _currentCharacter = nullptr;
    bool _canContinue = false;
    bool _canEnd = false;
    bool _printingLine = false;
    bool _oneOption = false;
    bool _inTrigger = false;
    bool _ending = false;
    engine::Sequence _animationSequence;
    engine::Tween _nextButtonTween;
    float _skipFill = 0.0f;
    bool _smoll = false;
    bool _skipping = false;

private:
    void OnSkipPressed(BaseButton* button);
    void EndSection();
    void ChooseOptions(const std::vector<DialogueSectionEndOption>& options);
    void JumpTo(const std::string& sectionId);
    bool EndIfSectionMissing(const std::string& sectionId);
    void FinishHide(bool conversationEnd);
    void RestoreGameplay() const;
    void AfterSkipFade(int counter);
    void StopListeningForTriggers();
    /// A killed conversation leaves no option on offer for the next one.
    void PutOptionsAway();
    void StopVoice() const;
};

}  // namespace game
