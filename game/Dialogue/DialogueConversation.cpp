/*
 * Moves a cursor, made of a section index and a line index, through the conversation's sections.
 * StartConversation places it, GetNextLine advances it within a section, and ChangeCurrentSection
 * jumps to another. Line lookups go through LineAt, which checks both indices, so an unplaced
 * cursor gives nullptr.
 */
#include "game/Dialogue/DialogueConversation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/BoolsAndChecks/BoolService.h"

namespace game {

const DialogueLine* DialogueConversation::StartConversation() {
    // The play is counted before a section is chosen, so a conversation with no section still
    // counts.
    ++Plays;
    _currentSection = ChooseStartSection();
    _currentIndex = 0;
    return GetCurrentLine();
}

// The resume point when the file still has it, else the file's first section; then the first
// start check whose condition holds wins over both.
int DialogueConversation::ChooseStartSection() const {
    int chosen = Sections.IndexOf(StartSection);
    if (chosen < 0 && !Sections.empty()) chosen = 0;
    for (const StartSectionCheck& check : StartSectionChecks) {
        const int section = Sections.IndexOf(check.startSection);
        // The section is looked up first, so a check that names a missing section is passed over
        // without evaluating its condition.
        if (section >= 0 && BoolService::CheckCondition(check.StateCheck)) return section;
    }
    return chosen;
}

const DialogueLine* DialogueConversation::GetCurrentLine() const { return LineAt(_currentIndex); }

const DialogueLine* DialogueConversation::GetNextLine() {
    // In a section of three lines the index goes from -1 after a jump to 0, 1 and 2, then stays at
    // 2, so further calls repeat the last line.
    if (_currentIndex < LastIndex()) ++_currentIndex;
    return GetCurrentLine();
}

// An empty or missing section has last index -1, which the cursor always reaches, so it counts as
// already at its end.
bool DialogueConversation::IsLineEndOfSection() const { return _currentIndex >= LastIndex(); }

// Options without a condition always apply, options with one when it holds; but the first
// silent option whose condition holds stands alone, so a condition can force a section's way out.
std::vector<DialogueSectionEndOption> DialogueConversation::GetFinalOptions() const {
    std::vector<DialogueSectionEndOption> options;
    const DialogueSection* section = GetCurrentSection();
    if (!section) return options;
    for (const DialogueSectionEndOption& option : section->EndOptions) {
        if (option.StateCheck.empty()) {
            options.push_back(option);
            continue;
        }
        if (!BoolService::CheckCondition(option.StateCheck)) continue;
        // Drops the options gathered so far and ignores those after it. A silent option without a
        // condition was added above and does not have this effect.
        if (option.OptionText.empty()) return {option};
        options.push_back(option);
    }
    return options;
}

void DialogueConversation::ChangeCurrentSection(const std::string& id) {
    _currentSection = Sections.IndexOf(id);
    // GetNextLine increments before reading, so starting at 0 would skip the new section's first
    // line. With an unknown id there is no current section, and line queries give nullptr.
    _currentIndex = -1;
    if (_currentSection < 0) engine::Log::Warning("conversation " + Id + " has no section " + id);
}

const DialogueLine* DialogueConversation::GetFinalLine() const { return LineAt(LastIndex()); }

const DialogueLine* DialogueConversation::SetToFinalLine() {
    if (GetCurrentSection()) _currentIndex = LastIndex();
    return GetCurrentLine();
}

std::vector<std::string> DialogueConversation::GetFutureCommandsInSection() const {
    std::vector<std::string> commands;
    const DialogueSection* section = GetCurrentSection();
    if (!section) return commands;
    for (int i = std::max(_currentIndex + 1, 0); i <= LastIndex(); ++i) {
        const std::string& command = section->Lines[static_cast<std::size_t>(i)].StartCommand;
        if (!command.empty()) commands.push_back(command);
    }
    return commands;
}

const DialogueSection* DialogueConversation::FindSection(const std::string& id) const { return Sections.Find(id); }

const DialogueSection* DialogueConversation::GetCurrentSection() const {
    if (_currentSection < 0 || _currentSection >= static_cast<int>(Sections.size())) return nullptr;
    return &Sections.at(static_cast<std::size_t>(_currentSection));
}

const DialogueLine* DialogueConversation::LineAt(int index) const {
    const DialogueSection* section = GetCurrentSection();
    if (!section || index < 0 || index >= static_cast<int>(section->Lines.size())) return nullptr;
    return &section->Lines[static_cast<std::size_t>(index)];
}

int DialogueConversation::LastIndex() const {
    const DialogueSection* section = GetCurrentSection();
    return section ? static_cast<int>(section->Lines.size()) - 1 : -1;
}

}  // namespace game
