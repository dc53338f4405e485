/*
 * Presents a conversation as a box that rises from below, with a portrait behind it and a tinted
 * camera. BaseDialogue runs the conversation, and the overrides here add the visuals around its
 * steps. SetupBox settles portrait and name, ShowLine moves the box, and PrintSpeech starts the
 * text, either at once or when the rise completes. The box moves share _animationSequence, so a
 * new line first finishes the previous move.
 */
#include "game/Dialogue/DialogueCutscene.h"

#include "engine/core/GameObject.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTweens.h"
#include "game/Dialogue/DialogueCharacter.h"
#include "game/Dialogue/DialogueCutsceneBackground.h"
#include "game/Dialogue/DialogueConversation.h"
#include "game/Dialogue/DialogueLine.h"
#include "game/Dialogue/DialoguePortrait.h"
#include "game/Gameplay/Camera/CameraSepia.h"
#include "game/Utility/StringExtensionMethods.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DialogueCutscene)

void DialogueCutscene::Describe(engine::Fields<DialogueCutscene>& f) {
    f.Inherit<BaseDialogue>();
    f("portraitTemplate", &DialogueCutscene::portraitTemplate);
    f("background", &DialogueCutscene::background);
}

engine::RectTransform* DialogueCutscene::Box() const { return GetComponent<engine::RectTransform>(); }

engine::Sequence DialogueCutscene::StartConversation(DialogueConversation& conversation, bool restart) {
    engine::Sequence sequence = BaseDialogue::StartConversation(conversation, restart);
    const bool withoutSepia = conversation.Id == kGhostTour || conversation.Id == kAfterArrestMonologue;
    // A start that yields no sequence leaves the camera's colours as they are.
    if (!sequence.IsNone() && !withoutSepia && CameraSepia::Instance) CameraSepia::Instance->SepiaOn();
    return sequence;
}

engine::Sequence DialogueCutscene::RestartShowSequence() {
    // Completing matters: a box stopped on its way up at y 50 would no longer count as hidden in
    // ShowLine and would stay there instead of reaching 190.
    _animationSequence.Kill(true);
    _animationSequence = engine::Tweens::CreateSequence();
    _animationSequence.SetLink(this);
    return _animationSequence;
}

// --- the speaker ---------------------------------------------------------------------------------

void DialogueCutscene::SetupBox() {
    BaseDialogue::SetupBox();
    if (!_currentLine) return;
    const DialoguePortrait* portrait = _currentPortrait.get();
    // The same speaker keeps both portrait and name label, so nothing slides between two lines of
    // one character. Without a current portrait this test fails, and the name is written again for
    // the line.
    if (portrait && portrait->myCharacter &&
        StringExtensionMethods::ToLower(portrait->myCharacter->Id) ==
            StringExtensionMethods::ToLower(_currentLine->CharacterId))
        return;
    // The old portrait has to leave first, because both steps use _currentPortrait; in the other
    // order the new one would be sent away.
    SendPortraitAway();
    if (GetConversationName() != kAfterArrestMonologue)
        BringInPortrait(StringExtensionMethods::ToLower(_currentLine->CharacterId));
    ShowSpeakerName();
}

void DialogueCutscene::SendPortraitAway() {
    if (DialoguePortrait* leaving = _currentPortrait.get()) leaving->KillPortrait();
    // The reference is dropped at once, while the old portrait may still be sliding out, so a
    // later SetEmotion cannot reach it.
    _currentPortrait = nullptr;
}

// The copy is drawn first among the box's children, so it stands behind the box.
void DialogueCutscene::BringInPortrait(const std::string& characterId) {
    if (!portraitTemplate) return;
    const std::string name = portraitTemplate->name() + characterId;
    engine::GameObject* copy = engine::Instantiate(*portraitTemplate, gameObject(), name);
    DialoguePortrait* portrait = copy ? copy->GetComponent<DialoguePortrait>() : nullptr;
    if (!portrait) return;
    copy->transform()->SetAsFirstSibling();
    portrait->Setup(characterId, true);
    _currentPortrait = portrait;
}

void DialogueCutscene::ShowSpeakerName() {
    if (!nameLabelText || !_currentCharacter) return;
    nameLabelText->setText(_currentCharacter->GetCharacterNameForDialogue());
    engine::RectTransform* backing = nameLabelShadow ? nameLabelShadow->rectTransform() : nullptr;
    // The width is measured after the text is set, so it fits the new name: a preferred width of
    // 340 gives a backing of 540.
    if (backing) backing->setSizeDelta({nameLabelText->preferredWidth() + 200.0f, 160.0f});
}

// --- a line --------------------------------------------------------------------------------------

void DialogueCutscene::ShowLine() {
    BaseDialogue::ShowLine();
    const std::string speech = GetDialogueText();
    engine::RectTransform* box = Box();
    // Runs before the height is read below, so the hidden test sees where the previous move ends
    // and not a point along the way.
    engine::Sequence sequence = RestartShowSequence();
    if (!box) {
        PrintSpeech(speech);
        return;
    }
    if (box->anchoredPosition().y < 0.0f) {  // hidden: rise first, then type
        // A hidden box can jump to x 0 unseen; a visible one slides there instead.
        box->setAnchoredPositionX(0.0f);
        sequence.Append(engine::UiTweens::AnchorPosY(*box, kShownY, 0.3f).SetEase(engine::Ease::OutSine));
        // The speech is captured by value, since the callback runs after this function's local
        // string is gone.
        sequence.OnComplete([this, speech] { PrintSpeech(speech); });
        return;
    }
    sequence.Append(engine::UiTweens::AnchorPosX(*box, 0.0f, 0.3f).SetEase(engine::Ease::OutSine));
    // The box is already in view, so the text starts together with the sideways slide.
    PrintSpeech(speech);
}

void DialogueCutscene::PrintSpeech(const std::string& speech) {
    // The emotion is set as the speech starts, so for a rising box the portrait waits for the rise
    // too.
    if (DialoguePortrait* portrait = _currentPortrait.get()) portrait->SetEmotion();
    BaseDialogue::PrintSpeech(speech);
}

void DialogueCutscene::CheckTextBoxCentering(const std::string& speech) {
    if (!dialogueBoxText) return;
    // The whole speech is put in just to count its lines, and is cleared again at the end so that
    // it does not show before it is printed.
    dialogueBoxText->setText(speech);
    const int lines = dialogueBoxText->lineCount();
    const bool oneLine = lines <= 1;
    dialogueBoxText->setAlignment(oneLine ? engine::TextAlignment::Center : engine::TextAlignment::Left);
    // Three or more lines are drawn closer together. Two lines keep normal spacing but already use
    // the left-aligned layout and its margins.
    dialogueBoxText->setLineSpacing(lines > 2 ? -15.0f : 0.0f);
    if (engine::RectTransform* rect = dialogueBoxText->rectTransform()) {
        rect->setOffsetMin(oneLine ? glm::vec2(80.0f, 40.0f) : glm::vec2(90.0f, 50.0f));
        rect->setOffsetMax(oneLine ? glm::vec2(-80.0f, -40.0f) : glm::vec2(-70.0f, -40.0f));
    }
    dialogueBoxText->setText("");
}

// The options take over: whatever the box was animating stops where it stands.
void DialogueCutscene::ShowOptions(const std::vector<DialogueSectionEndOption>& options) {
    BaseDialogue::ShowOptions(options);
    _animationSequence.Kill();
    _animationSequence = engine::Tweens::CreateSequence();
    _animationSequence.SetLink(this);
}

// --- hiding --------------------------------------------------------------------------------------

engine::Sequence DialogueCutscene::HideConversation(bool conversationEnd) {
    SendPortraitAway();
    // A hide in mid-conversation sends the portrait away but keeps the sepia, so the tint does not
    // flicker before the box returns.
    if (conversationEnd && CameraSepia::Instance) CameraSepia::Instance->SepiaOff();
    engine::Sequence sequence = BaseDialogue::HideConversation(conversationEnd);
    // The drop is appended to the base's own hide sequence, so it follows the steps already there,
    // and the caller gets one sequence for both.
    if (engine::RectTransform* box = Box())
        sequence.Append(engine::UiTweens::AnchorPosY(*box, kHiddenY, 0.3f).SetEase(engine::Ease::OutSine));
    return sequence;
}

}  // namespace game
