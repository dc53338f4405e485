// libFuzzer target for the conversation file reader. Any bytes must read into a conversation
// without a crash, a leak or a sanitizer report; the conversation must keep the promises the
// dialogue boxes rely on (every section has lines with a speaker, every jump and start check names
// a section of the file, ids are unique); and walking it the way a box does must stay in bounds.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Dialogue/DialogueFileReader.h"

// The reader's conversations ask the flag service about conditions; here a condition holds
// when its name has an odd length, so both outcomes are reached.
bool game::BoolService::CheckCondition(const std::string& condition) { return condition.size() % 2 == 1; }

namespace {

void Require(bool promise) {
    if (!promise) __builtin_trap();
}

void CheckPromises(const game::DialogueConversation& conversation) {
    std::set<std::string> ids;
    int lastVoiceLine = 0;
    for (const game::DialogueSection& section : conversation.Sections) {
        Require(ids.insert(section.Id).second);
        Require(!section.Lines.empty());
        for (const game::DialogueLine& line : section.Lines) {
            Require(!line.CharacterId.empty());  // the speech may be empty: a line that is only voiced
            Require(line.VoiceLineIndex > lastVoiceLine);
            lastVoiceLine = line.VoiceLineIndex;
        }
    }
    for (const game::DialogueSection& section : conversation.Sections)
        for (const game::DialogueSectionEndOption& option : section.EndOptions)
            Require(option.IsEnd || conversation.FindSection(option.NextSectionId));
    for (const game::StartSectionCheck& check : conversation.StartSectionChecks)
        Require(conversation.FindSection(check.startSection) != nullptr);
}

// Plays the conversation as a box would, taking the first option at each section end.
void Walk(game::DialogueConversation& conversation) {
    const game::DialogueLine* line = conversation.StartConversation();
    Require((line == nullptr) == conversation.Sections.empty());
    for (int step = 0; line && step < 200; ++step) {
        conversation.GetFutureCommandsInSection();
        conversation.GetFinalLine();
        if (!conversation.IsLineEndOfSection()) {
            line = conversation.GetNextLine();
            Require(line != nullptr);
            continue;
        }
        const auto options = conversation.GetFinalOptions();
        if (options.empty()) break;
        if (options.front().IsEnd) {
            conversation.ChangeStartSection(options.front().NextSectionId);
            line = conversation.StartConversation();
            Require(line != nullptr);
            continue;
        }
        conversation.ChangeCurrentSection(options.front().NextSectionId);
        line = conversation.GetNextLine();
        Require(line != nullptr);
    }
    conversation.SetToFinalLine();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::AttachSink([](const engine::LogLine&) {});  // the reader's warnings are expected here
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    game::DialogueConversation conversation = game::DialogueFileReader::Read("fuzz", text);
    CheckPromises(conversation);
    Walk(conversation);
    return 0;
}
