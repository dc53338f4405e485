#pragma once
// DialogueFileReader: reads one conversation file into a DialogueConversation.
//
// The language is line based. Lines end at "\n" or "\r"; each is trimmed of white space; empty
// lines and lines starting with "#" are skipped. Headers ("start-section", the shot words,
// "CUTSCENE", "SPEECH") count anywhere; "section <id>" opens a section, "}" stores it; inside,
// "{" is ignored, "[trigger]" waits for the next spoken line, "end-check ..." is a way out of the
// section and every other line is "<speaker> ... = <speech>[ = <voice key>]".
//
// The text is UTF-8; a leading byte-order mark is dropped. Whatever the language gives no
// meaning to is skipped with an engine-log line naming the conversation and the line: a line
// that is not UTF-8, a spoken line without " = ", an end-check without its
// keyword and section, a section without an id or with an id already used, a section without
// lines, a jump or start check to a section the file lacks. A UTF-16 file is refused whole.
// A spoken line with empty speech (a line that is only voiced) is kept, so that the voice-line
// numbers of the lines after it stay as written. Reading never fails: the worst file gives a
// conversation without sections.
#include <string>
#include <string_view>
#include <vector>

#include "game/Dialogue/DialogueConversation.h"

namespace game {

class DialogueFileReader {
public:
    static DialogueConversation Read(const std::string& id, std::string_view text);

private:
    explicit DialogueFileReader(const std::string& id);

    void ReadText(std::string_view text);
    void ReadLine(std::string_view line);
    bool ReadHeader(std::string_view line);
    void ReadOutsideSection(std::string_view line);
    void ReadInsideSection(std::string_view line);
    void ReadStartCheck(std::string_view line);
    void OpenSection(std::string_view line);
    void CloseSection();
    void ReadEndOption(std::string_view line);
    void ReadSpokenLine(std::string_view line);
    void Finish();
    void DropSectionsWithoutLines();
    void CheckSectionReferences();
    void CheckStartChecks();

    void Warn(int line, const std::string& problem) const;
    void Warn(const std::string& problem) const;

    // Where each part of the model came from, for the checks made once the file is read.
    struct SectionSource {
        int line = 0;
        std::vector<int> optionLines;
    };

    DialogueConversation conversation_;
    DialogueSection open_;
    SectionSource openSource_;
    std::vector<SectionSource> sectionSources_;
    std::vector<int> checkLines_;
    bool inSection_ = false;
    bool anySectionOpened_ = false;
    int optionCounter_ = -1;
    int voiceLines_ = 0;
    int lineNumber_ = 0;
    std::string pendingCommand_;
    int pendingCommandLine_ = 0;
};

}  // namespace game
