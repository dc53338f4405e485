// The demo case's conversation files: each reads without a log line, names only conditions
// that exist, and together they use every line form of the language.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/ResourceDatabase.h"
#include "game/BoolsAndChecks/StateCheck.h"
#include "game/Dialogue/DialogueService.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::DialogueConversation;

// Runs on the game's own source content instead of records written by the test, so a change to a
// conversation file can fail here.
class DemoConversations : public testsupport::EngineFixture {
protected:
    DemoConversations() : EngineFixture(CASEBOOK_SOURCE_CONTENT) {}
};

// A missing condition is reported with the file that names it, and the loop goes on, so one run
// lists them all.
void ExpectCondition(const std::string& name, const std::string& where) {
    EXPECT_NE(engine::Resources::Load<game::StateCheck>(name), nullptr) << where << " names condition " << name;
}

TEST_F(DemoConversations, ReadCleanlyNameRealConditionsAndUseEveryLineForm) {
    // Gathers a label for each form seen in any of the files. No single file has to use them all.
    std::set<std::string> forms;
    const auto files = engine::Resources::LoadAll<engine::TextAsset>("Conversations");
    // With no files the loop below would check nothing, so the test stops here.
    ASSERT_FALSE(files.empty());
    for (const engine::TextAsset* file : files) {
        engine::LogCapture log;
        const DialogueConversation conversation = game::DialogueService::ConvertFile(*file);
        // The log is read before the condition look-ups below, so these failures come from reading
        // the file and not from a missing condition.
        for (const auto& line : log.lines()) ADD_FAILURE() << line.text;
        if (file->text.find('#') != std::string::npos) forms.insert("comment");
        forms.insert(conversation.type == DialogueConversation::DialogueType::Cutscene ? "CUTSCENE" : "SPEECH");
        // The number of the shot kind goes into the label, and the list below asks for 0 to 4.
        forms.insert("shot " + std::to_string(static_cast<int>(conversation.OneShot)));
        for (const game::StartSectionCheck& check : conversation.StartSectionChecks) {
            ExpectCondition(check.StateCheck, file->assetName());
            forms.insert("start-section");
        }
        for (const game::DialogueSection& section : conversation.Sections) {
            for (const game::DialogueLine& line : section.Lines) {
                if (!line.StartCommand.empty()) forms.insert("start command");
                if (!line.VoiceLineOverride.empty()) forms.insert("voice override");
            }
            for (const game::DialogueSectionEndOption& option : section.EndOptions) {
                if (!option.StateCheck.empty()) ExpectCondition(option.StateCheck, file->assetName());
                // The parts are added in a fixed order: condition, command, text. An ending option
                // with a command and a text becomes "end command text", and the expected labels
                // must follow that order.
                std::string form = option.IsEnd ? "end" : "jump";
                if (!option.StateCheck.empty()) form += " if";
                if (!option.EndCommand.empty()) form += " command";
                if (!option.OptionText.empty()) form += " text";
                forms.insert(form);
            }
        }
        // Looked for in the raw text, like the comment sign above, and not in the model.
        if (file->text.find(" excited = ") != std::string::npos || file->text.find(" proudly = ") != std::string::npos)
            forms.insert("speaker with further words");
    }
    const std::set<std::string> expected = {
        "comment", "CUTSCENE", "SPEECH", "shot 0", "shot 1", "shot 2", "shot 3", "shot 4", "start-section",
        "start command", "voice override", "speaker with further words", "end", "end command", "end text",
        "end command text", "jump", "jump text", "jump if", "jump if text"};
    // The comparison goes one way. A form that is used but not listed, such as an ending with a
    // condition, does not fail the test.
    for (const std::string& form : expected) EXPECT_TRUE(forms.contains(form)) << form;
}

}  // namespace
