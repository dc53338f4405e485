#pragma once
// DialogueConversation: one conversation file as read (sections, start checks, headers), the
// two values that outlive a play (the resume point `StartSection` and the play count `Plays`),
// and the cursor a dialogue box moves through it while it plays.
//
// Every line query gives none (nullptr) rather than failing when there is no section to play,
// for instance in a conversation whose file held no usable section.
#include <string>
#include <vector>

#include "game/Dialogue/DialogueLine.h"
#include "game/Dialogue/DialogueSection.h"
#include "game/Dialogue/DialogueSectionEndOption.h"
#include "game/Dialogue/DialogueSections.h"
#include "game/Dialogue/StartSectionCheck.h"

namespace game {

class DialogueConversation {
public:
    enum class DialogueType { SpeechBubble = 0, Cutscene = 1 };
    enum class ShotType { None = 0, One = 1, Two = 2, Three = 3, Infinite = 4 };

    DialogueType type = DialogueType::SpeechBubble;
    std::string Id;  // the name of the file it was read from
    std::string StartSection;
    std::vector<StartSectionCheck> StartSectionChecks;
    DialogueSections Sections;  // by id, in file order
    ShotType OneShot = ShotType::None;
    int Plays = 0;  // number of starts; saved

    /// Counts a play, picks the section to start in and gives its first line.
    const DialogueLine* StartConversation();
    const DialogueLine* GetCurrentLine() const;
    /// Moves to the next line unless the current one is the section's last.
    const DialogueLine* GetNextLine();
    bool IsLineEndOfSection() const;
    /// The current section's options that apply now (see the rule in the source).
    std::vector<DialogueSectionEndOption> GetFinalOptions() const;
    /// The section becomes current before its first line, so GetNextLine gives that line.
    void ChangeCurrentSection(const std::string& id);
    const DialogueLine* GetFinalLine() const;
    const DialogueLine* SetToFinalLine();
    /// The start commands of the lines still to come in the current section.
    std::vector<std::string> GetFutureCommandsInSection() const;
    int GetIndex() const { return _currentIndex; }
    void ChangeStartSection(const std::string& id) { StartSection = id; }

    const DialogueSection* FindSection(const std::string& id) const;
    const DialogueSection* GetCurrentSection() const;

private:
    const DialogueLine* LineAt(int index) const;
    int LastIndex() const;
    int ChooseStartSection() const;

    int _currentSection = -1;  // index into Sections; -1 none
    int _currentIndex = -1;    // -1 right after a jump
};

}  // namespace game
