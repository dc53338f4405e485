/*
 * Writes a small content tree, loads a services scene around two recording boxes, and prints
 * conversation models as text. The constructor writes the flags and conditions, and LoadServices
 * then sets up the bool service before it loads the scene. A start reaches a RecordingBox, which
 * raises DialogueService::InDialogue, activates its object and notes what was asked; Finish undoes
 * the first two and tells the service. The flag is static and shared by both boxes, so a
 * conversation live in one makes the other refuse a plain start.
 */
#include "tests/game/Dialogue/DialogueFixture.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Dialogue/DialogueService.h"

namespace testsupport {

// The scene text in LoadServices names this type as a string, which needs the registration.
CASEBOOK_REGISTER_COMPONENT(RecordingBox)

namespace {

using game::DialogueConversation;

std::string ShotName(DialogueConversation::ShotType shot) {
    switch (shot) {
        case DialogueConversation::ShotType::One: return "One";
        case DialogueConversation::ShotType::Two: return "Two";
        case DialogueConversation::ShotType::Three: return "Three";
        case DialogueConversation::ShotType::Infinite: return "Infinite";
        // None leaves the switch for the shared return below. With no default label, a compiler
        // can still warn about a kind that is not handled.
        case DialogueConversation::ShotType::None: break;
    }
    return "None";
}

// Optional parts appear when they are set. A line a2 by duck with voice index 1 and the command
// walk prints as: duck "a2" #1 [walk].
std::string ShowLine(const game::DialogueLine& line) {
    std::string text = "\n  " + line.CharacterId + " \"" + line.Speech + "\" #" + std::to_string(line.VoiceLineIndex);
    if (!line.StartCommand.empty()) text += " [" + line.StartCommand + "]";
    if (!line.VoiceLineOverride.empty()) text += " voice=" + line.VoiceLineOverride;
    return text;
}

// Follows the same pattern. Option 1 that ends at section a under c_no, with no command or text,
// prints as: option 1 end a if c_no.
std::string ShowOption(const game::DialogueSectionEndOption& option) {
    std::string text = "\n  option " + std::to_string(option.Index) + (option.IsEnd ? " end " : " jump ") +
                       option.NextSectionId;
    if (!option.StateCheck.empty()) text += " if " + option.StateCheck;
    if (!option.EndCommand.empty()) text += " [" + option.EndCommand + "]";
    if (!option.OptionText.empty()) text += " \"" + option.OptionText + "\"";
    return text;
}

}  // namespace

// Line breaks go in front of each part, so the result has none at its end, and expected texts must
// not have one either.
std::string ShowConversation(const DialogueConversation& conversation) {
    std::string text = conversation.type == DialogueConversation::DialogueType::Cutscene ? "CUTSCENE" : "SPEECH";
    text += " " + ShotName(conversation.OneShot) + " start=" + conversation.StartSection;
    for (const game::StartSectionCheck& check : conversation.StartSectionChecks)
        text += " check[" + check.StateCheck + "->" + check.startSection + "]";
    for (const game::DialogueSection& section : conversation.Sections) {
        text += "\nsection " + section.Id + ":";
        // Lines first, then options: the model keeps them in two lists.
        for (const game::DialogueLine& line : section.Lines) text += ShowLine(line);
        for (const game::DialogueSectionEndOption& option : section.EndOptions) text += ShowOption(option);
    }
    return text;
}

engine::Sequence RecordingBox::StartConversation(DialogueConversation& conversation, bool restart) {
    // A refusal just counts. The current conversation and both lists stay as they were, and the
    // caller gets an empty sequence.
    if (game::DialogueService::InDialogue && !restart) {
        ++refused;
        return {};
    }
    game::DialogueService::InDialogue = true;
    // Keeps an address, not a copy, so the conversation must outlive its use here.
    current_ = &conversation;
    gameObject()->SetActive(true);
    // A restart stays on the line the cursor is at and counts no play, while a fresh start counts
    // one and picks the section anew.
    const game::DialogueLine* line = restart ? conversation.GetCurrentLine() : conversation.StartConversation();
    started.push_back(conversation.Id);
    // A missing line is stored as an empty text, so entry n here belongs to entry n of the started
    // list.
    firstLines.push_back(line ? line->Speech : "");
    return engine::Tweens::CreateSequence().SetUnscaled();
}

// Counts the request and then takes the same way out as a conversation that was played to its end.
void RecordingBox::KillConversation() {
    ++kills;
    Finish();
}

void RecordingBox::Finish() {
    gameObject()->SetActive(false);
    // Lowered before the service is told, since a follow-up started from within that call would
    // otherwise be refused.
    game::DialogueService::InDialogue = false;
    if (game::DialogueService::Instance) game::DialogueService::Instance->EndedConversation();
}

DialogueFixture::DialogueFixture() {
    // Puts the resources folder in front of each path, as Conversation does for the text files.
    const auto record = [this](const std::string& path, const std::string& json) {
        content().Write("resources/" + path, json);
    };
    record("Bools/b_yes.json", R"({"type": "StateBool", "fields": {"data": {"Value": true}}})");
    record("Bools/b_no.json", R"({"type": "StateBool", "fields": {"data": {"Value": false}}})");
    // Each condition refers to its flag by name, so changing b_no later changes what c_no answers.
    record("Checks/c_yes.json", R"({"type": "CheckBool", "fields": {"stateBool": "b_yes"}})");
    record("Checks/c_no.json", R"({"type": "CheckBool", "fields": {"stateBool": "b_no"}})");
}

void DialogueFixture::Conversation(const std::string& id, const std::string& text) {
    content().Write("resources/Conversations/" + id + ".txt", text);
}

// The argument is pasted into the scene text as it stands, so it has to be a valid JSON array,
// such as [].
void DialogueFixture::LoadServices(const std::string& listed) {
    game::BoolService::Setup();
    LoadScene("Scene_Services2", R"({"objects": [
        {"name": "Services", "components": [
            {"type": "DialogueService", "fields": {"conversations": )" + listed + R"(,
                                                   "conversationsFolder": "Conversations"}},
            {"type": "CanvasFinder", "fields": {"cutscene": "Canvas/Cutscene", "speech": "Canvas/Speech"}},
            {"type": "MenuService"}]},
        {"name": "Canvas", "children": [
            {"name": "Cutscene", "active": false, "components": [{"type": "RecordingBox"}]},
            {"name": "Speech", "active": false, "components": [{"type": "RecordingBox"}]}]}]})");
}

// The box starts inactive, so the search must include inactive objects. The result is dereferenced
// unchecked, so LoadServices has to come first.
RecordingBox& DialogueFixture::Cutscene() {
    return *engine::GameObject::FindIncludingInactive("Cutscene")->GetComponent<RecordingBox>();
}

RecordingBox& DialogueFixture::Speech() {
    return *engine::GameObject::FindIncludingInactive("Speech")->GetComponent<RecordingBox>();
}

}  // namespace testsupport
