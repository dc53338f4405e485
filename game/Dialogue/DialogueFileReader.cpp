/*
 * Turns the text of a conversation file into a model in two passes. The first goes line by line:
 * ReadLine validates and trims, tries the headers, then hands the line on according to whether a
 * section is open. An open section is gathered in open_ and stored only at its closing brace. The
 * second pass, Finish, runs once all sections are known and removes what cannot be played or
 * reached. Line numbers are kept in lists parallel to the model, so that these late warnings can
 * still name a line.
 */
#include "game/Dialogue/DialogueFileReader.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"

namespace game {
namespace {

// The blanks are part of the separator, so "a=b" is not split.
constexpr std::string_view kSeparator = " = ";

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<std::uint8_t>(text[i]);
        if (byte < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        std::uint32_t point = 0;
        // The high bits of the lead byte give the length, the rest the first bits of the code
        // point. A stray continuation byte (0x80 to 0xBF) matches no pattern and fails.
        if ((byte & 0xE0) == 0xC0) length = 2, point = byte & 0x1F;
        else if ((byte & 0xF0) == 0xE0) length = 3, point = byte & 0x0F;
        else if ((byte & 0xF8) == 0xF0) length = 4, point = byte & 0x07;
        else return false;
        // A character cut off by the end of the text must fail here, before its missing bytes are
        // read.
        if (i + static_cast<std::size_t>(length) > text.size()) return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            point = (point << 6) | (next & 0x3F);
        }
        // Indexed by length: the smallest code point that needs that many bytes. C0 AF decodes to
        // 0x2F, below 0x80, and is refused as overlong.
        static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

// White space as the authoring tools trim it: ASCII blanks and the Unicode space characters.
bool IsUnicodeSpace(std::uint32_t point) {
    // Only the spaces beyond ASCII; SpaceAt deals with the ASCII ones itself.
    return point == 0x85 || point == 0xA0 || point == 0x1680 || (point >= 0x2000 && point <= 0x200A) ||
           point == 0x2028 || point == 0x2029 || point == 0x202F || point == 0x205F || point == 0x3000;
}

// Expects exactly one valid sequence of two to four bytes; a single ASCII byte would be masked as
// if it were a four-byte lead.
std::uint32_t Decode(std::string_view bytes) {
    const auto lead = static_cast<std::uint8_t>(bytes[0]);
    std::uint32_t point = bytes.size() == 2 ? (lead & 0x1F) : bytes.size() == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (std::size_t k = 1; k < bytes.size(); ++k) point = (point << 6) | (static_cast<std::uint8_t>(bytes[k]) & 0x3F);
    return point;
}

// Length of the white space character starting at `i` (0 when there is none); valid UTF-8 only.
std::size_t SpaceAt(std::string_view text, std::size_t i) {
    const auto byte = static_cast<std::uint8_t>(text[i]);
    if (byte == ' ' || (byte >= 0x09 && byte <= 0x0D)) return 1;
    // What is left below 0xC0 is other ASCII or a continuation byte, and neither starts a space.
    if (byte < 0xC0) return 0;
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
    if (i + length > text.size()) return 0;
    return IsUnicodeSpace(Decode(text.substr(i, length))) ? length : 0;
}

// Length of the white space character ending just before `end` (0 when there is none).
std::size_t SpaceBefore(std::string_view text, std::size_t end) {
    const auto last = static_cast<std::uint8_t>(text[end - 1]);
    if (last < 0x80) return SpaceAt(text, end - 1);
    // Steps back over at most three continuation bytes to the lead byte, then accepts the space
    // only if it ends exactly at `end`. For "a" followed by C2 A0 and end 3, start moves from 2 to
    // 1 and the result is 2.
    std::size_t start = end - 1;
    while (start > 0 && end - start < 4 && (static_cast<std::uint8_t>(text[start]) & 0xC0) == 0x80) --start;
    return SpaceAt(text, start) == end - start ? end - start : 0;
}

// Returns a view into the same text, so it lives only as long as the caller's buffer. Text of
// nothing but white space gives an empty view.
std::string_view Trim(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end) {
        const std::size_t length = SpaceAt(text, begin);
        if (length == 0) break;
        begin += length;
    }
    while (end > begin) {
        const std::size_t length = SpaceBefore(text, end);
        if (length == 0) break;
        end -= length;
    }
    return text.substr(begin, end - begin);
}

// Strips every bracket of either kind at both ends, so "[[a]]" gives "a", while brackets further
// in stay. Text made only of brackets gives an empty view.
std::string_view TrimBrackets(std::string_view text) {
    const std::size_t begin = text.find_first_not_of("[]");
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of("[]") - begin + 1);
}

// Every single space splits, so a run of spaces gives empty tokens.
std::vector<std::string_view> SplitAtSpaces(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t start = 0;
    // The last token is added after the loop, so there is always at least one, even for empty
    // text.
    for (std::size_t space = text.find(' '); space != std::string_view::npos; space = text.find(' ', start)) {
        tokens.push_back(text.substr(start, space - start));
        start = space + 1;
    }
    tokens.push_back(text.substr(start));
    return tokens;
}

std::vector<std::string_view> SplitAtSeparators(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The search resumes after the whole separator, so two separators in a row give an empty part
    // between them.
    for (std::size_t at = text.find(kSeparator); at != std::string_view::npos; at = text.find(kSeparator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + kSeparator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

DialogueConversation DialogueFileReader::Read(const std::string& id, std::string_view text) {
    DialogueFileReader reader(id);
    reader.ReadText(text);
    reader.Finish();
    // The result is a member, not a local variable, so without the explicit move it would be
    // copied.
    return std::move(reader.conversation_);
}

DialogueFileReader::DialogueFileReader(const std::string& id) { conversation_.Id = id; }

void DialogueFileReader::ReadText(std::string_view text) {
    // Returning here leaves the conversation without sections; Finish still runs and reports that
    // too.
    if (StartsWith(text, "\xFF\xFE") || StartsWith(text, "\xFE\xFF")) {
        Warn("is UTF-16 text; conversation files are UTF-8, so nothing of it is read");
        return;
    }
    // Left in place, the mark would stick to the first line and defeat its prefix test.
    if (StartsWith(text, "\xEF\xBB\xBF")) text.remove_prefix(3);
    // "\r\n" counts as one line end for the numbers in the log; the empty line between is skipped anyway.
    std::size_t start = 0;
    // With <= a text that ends in a line break gets one last empty line, which ReadLine skips; the
    // break below ends the loop.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        ++lineNumber_;
        ReadLine(text.substr(start, end - start));
        if (end == text.size()) break;
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
}

void DialogueFileReader::ReadLine(std::string_view raw) {
    // Must come before Trim, whose helpers rely on valid UTF-8.
    if (!IsValidUtf8(raw)) {
        Warn(lineNumber_, "is not UTF-8 text and is skipped");
        return;
    }
    const std::string_view line = Trim(raw);
    if (line.empty() || line[0] == '#') return;
    // Headers go first, so a spoken line whose speaker starts with one of the header words is
    // taken as a header.
    if (ReadHeader(line)) return;
    if (inSection_) ReadInsideSection(line);
    else ReadOutsideSection(line);
}

// Headers are prefix tests and count anywhere, also inside a section.
bool DialogueFileReader::ReadHeader(std::string_view line) {
    using Shot = DialogueConversation::ShotType;
    using Type = DialogueConversation::DialogueType;
    // A later shot or type header overwrites an earlier one, while start-section lines add up.
    if (StartsWith(line, "start-section")) ReadStartCheck(line);
    else if (StartsWith(line, "ONE-SHOT")) conversation_.OneShot = Shot::One;
    else if (StartsWith(line, "TWO-SHOT")) conversation_.OneShot = Shot::Two;
    else if (StartsWith(line, "THREE-SHOT")) conversation_.OneShot = Shot::Three;
    else if (StartsWith(line, "NO-SHOT")) conversation_.OneShot = Shot::Infinite;
    else if (StartsWith(line, "CUTSCENE")) conversation_.type = Type::Cutscene;
    else if (StartsWith(line, "SPEECH")) conversation_.type = Type::SpeechBubble;
    else return false;
    return true;
}

void DialogueFileReader::ReadOutsideSection(std::string_view line) {
    if (StartsWith(line, "section")) OpenSection(line);
    else Warn(lineNumber_, "is outside any section and is ignored");
}

// There is no test for "section" here: until the closing brace, such a line is read as a spoken
// line.
void DialogueFileReader::ReadInsideSection(std::string_view line) {
    if (line[0] == '{') {
        optionCounter_ = -1;
    } else if (line[0] == '}') {
        CloseSection();
    } else if (line[0] == '[') {
        // Kept until a spoken line takes it; a second command before that replaces the first, and
        // closing a section does not clear it.
        pendingCommand_ = std::string(TrimBrackets(line));
        pendingCommandLine_ = lineNumber_;
    } else if (StartsWith(line, "end-check")) {
        ReadEndOption(line);
    } else {
        ReadSpokenLine(line);
    }
}

// "start-section [met] intro" stores section "intro" with condition "met". The split is at every
// space, so a condition cannot contain one.
void DialogueFileReader::ReadStartCheck(std::string_view line) {
    const std::vector<std::string_view> tokens = SplitAtSpaces(line);
    if (tokens.size() < 3) {
        Warn(lineNumber_, "start-section needs a condition and a section id; the line is ignored");
        return;
    }
    conversation_.StartSectionChecks.push_back({std::string(tokens[2]), std::string(TrimBrackets(tokens[1]))});
    // One entry per stored check, in the same order; CheckStartChecks relies on the shared index.
    checkLines_.push_back(lineNumber_);
}

void DialogueFileReader::OpenSection(std::string_view line) {
    const std::vector<std::string_view> tokens = SplitAtSpaces(line);
    if (tokens.size() < 2 || tokens[1].empty()) {
        Warn(lineNumber_, "section has no id; its lines are ignored");
        return;
    }
    open_ = DialogueSection{std::string(tokens[1]), {}, {}};
    openSource_ = SectionSource{lineNumber_, {}};
    inSection_ = true;
    // The first section opened with an id becomes the start section; one refused above does not
    // count.
    if (!anySectionOpened_) conversation_.StartSection = open_.Id;
    anySectionOpened_ = true;
}

void DialogueFileReader::CloseSection() {
    optionCounter_ = -1;
    inSection_ = false;
    // Copied first because the warning below needs the id after open_ has been moved from.
    const std::string id = open_.Id;
    if (!conversation_.Sections.Add(std::move(open_))) {
        Warn(openSource_.line, "section " + id + " is already defined in this file; this copy is skipped");
        return;
    }
    // Reached only when the section was added, so index i means the same section in both lists.
    sectionSources_.push_back(std::move(openSource_));
}

// For "end-check [key] goto hall [open] = Go in" the condition is "key", the target "hall", the
// end command "open" and the text "Go in". The condition, the end command and the text are
// optional.
void DialogueFileReader::ReadEndOption(std::string_view line) {
    const std::size_t separator = line.find(kSeparator);
    const std::string_view head = line.substr(0, separator);
    std::string_view text;
    if (separator != std::string_view::npos) {
        text = line.substr(separator + kSeparator.size());
        // Anything after a second separator is dropped.
        text = text.substr(0, text.find(kSeparator));
    }
    const std::vector<std::string_view> tokens = SplitAtSpaces(head);
    DialogueSectionEndOption option;
    std::size_t next = 1;
    if (tokens.size() > 1 && StartsWith(tokens[1], "[")) {
        option.StateCheck = std::string(TrimBrackets(tokens[1]));
        // The keyword's position: 1 without a condition, 2 with one. The section id follows it,
        // then the end command.
        next = 2;
    }
    if (tokens.size() < next + 2) {
        Warn(lineNumber_, "end-check needs a keyword and a section id; the option is skipped");
        return;
    }
    // Any other keyword makes the option a jump.
    option.IsEnd = tokens[next] == "end-dialogue";
    option.NextSectionId = std::string(tokens[next + 1]);
    if (tokens.size() > next + 2) option.EndCommand = std::string(TrimBrackets(tokens[next + 2]));
    option.OptionText = std::string(text);
    // Starts from -1, so the first option gets 0. It is reached only by valid options, so a
    // malformed end-check leaves no gap; an option removed later by CheckSectionReferences does
    // not renumber the rest.
    option.Index = ++optionCounter_;
    open_.EndOptions.push_back(std::move(option));
    openSource_.optionLines.push_back(lineNumber_);
}

void DialogueFileReader::ReadSpokenLine(std::string_view line) {
    const std::vector<std::string_view> parts = SplitAtSeparators(line);
    // Leaves before the voice counter moves, so a skipped line uses up no number.
    if (parts.size() < 2) {
        Warn(lineNumber_, "a spoken line needs " + Quoted(kSeparator) + " between speaker and speech; skipped");
        return;
    }
    DialogueLine spoken;
    // Only the first word counts as the speaker: "anna happy = Hi" is spoken by "anna".
    spoken.CharacterId = std::string(parts[0].substr(0, parts[0].find(' ')));
    // May be empty: "anna =  = key", with two blanks in the middle, gives an empty speech and the
    // voice key "key".
    spoken.Speech = std::string(parts[1]);
    if (parts.size() >= 3) spoken.VoiceLineOverride = std::string(parts[2]);
    spoken.StartCommand = std::move(pendingCommand_);
    // A moved-from string has unspecified content, so it is cleared to keep the command off the
    // next line.
    pendingCommand_.clear();
    // Runs through the whole file and is not reset per section. Lines in a section that is later
    // refused or dropped have used their numbers too.
    spoken.VoiceLineIndex = ++voiceLines_;
    // Options after a spoken line count from 0 again.
    optionCounter_ = -1;
    open_.Lines.push_back(std::move(spoken));
}

void DialogueFileReader::Finish() {
    if (inSection_) Warn(openSource_.line, "section " + open_.Id + " is never closed with \"}\" and is skipped");
    if (!pendingCommand_.empty())
        Warn(pendingCommandLine_, "start command " + pendingCommand_ + " has no spoken line after it");
    // Goes first, so that the two checks after it also catch references to a section dropped here.
    DropSectionsWithoutLines();
    CheckSectionReferences();
    CheckStartChecks();
    if (conversation_.Sections.empty()) Warn("has no section with lines; it cannot be played");
}

// A box shows a section's first line as soon as it enters it, so an empty section cannot play.
void DialogueFileReader::DropSectionsWithoutLines() {
    // Both lists are rebuilt side by side to keep their indexes matched.
    DialogueSections kept;
    std::vector<SectionSource> keptSources;
    for (std::size_t i = 0; i < conversation_.Sections.size(); ++i) {
        DialogueSection& section = conversation_.Sections.at(i);
        if (section.Lines.empty()) {
            Warn(sectionSources_[i].line, "section " + section.Id + " has no lines and is skipped");
            continue;
        }
        kept.Add(std::move(section));
        keptSources.push_back(std::move(sectionSources_[i]));
    }
    conversation_.Sections = std::move(kept);
    sectionSources_ = std::move(keptSources);
}

// A jump into a section the file lacks would leave the box with nothing to show, so it goes;
// an end naming one is harmless: the next start then begins in the first section.
void DialogueFileReader::CheckSectionReferences() {
    for (std::size_t s = 0; s < conversation_.Sections.size(); ++s) {
        DialogueSection& section = conversation_.Sections.at(s);
        SectionSource& source = sectionSources_[s];
        // No increment in the loop header: erasing moves the next option into index o.
        for (std::size_t o = 0; o < section.EndOptions.size();) {
            const DialogueSectionEndOption& option = section.EndOptions[o];
            const bool known = conversation_.FindSection(option.NextSectionId) != nullptr;
            if (known || option.IsEnd) {
                if (!known)
                    Warn(source.optionLines[o], "ends to resume in section " + Quoted(option.NextSectionId) +
                                                    ", which this file lacks; the next start is in the first section");
                ++o;
                continue;
            }
            // The warning has to come before the erase, which leaves the reference `option`
            // pointing at a different element or past the end.
            Warn(source.optionLines[o],
                 "jumps to section " + Quoted(option.NextSectionId) + ", which this file lacks; the option is skipped");
            section.EndOptions.erase(section.EndOptions.begin() + static_cast<std::ptrdiff_t>(o));
            source.optionLines.erase(source.optionLines.begin() + static_cast<std::ptrdiff_t>(o));
        }
        // Tested after the removals, so it also reports a section that has just lost its last
        // option. The section itself is kept.
        if (section.EndOptions.empty()) Warn(source.line, "section " + section.Id + " has no way out (no end-check)");
    }
}

// Drops start checks whose section is missing, erasing from both parallel lists at the same index.
// The order of the remaining checks is unchanged.
void DialogueFileReader::CheckStartChecks() {
    std::vector<StartSectionCheck>& checks = conversation_.StartSectionChecks;
    for (std::size_t i = 0; i < checks.size();) {
        if (conversation_.FindSection(checks[i].startSection)) {
            ++i;
            continue;
        }
        Warn(checkLines_[i], "start-section names section " + Quoted(checks[i].startSection) +
                                 ", which this file lacks; the check is skipped");
        checks.erase(checks.begin() + static_cast<std::ptrdiff_t>(i));
        checkLines_.erase(checkLines_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void DialogueFileReader::Warn(int line, const std::string& problem) const {
    engine::Log::Warning("Conversation " + conversation_.Id + ", line " + std::to_string(line) + ": " + problem);
}

void DialogueFileReader::Warn(const std::string& problem) const {
    engine::Log::Warning("Conversation " + conversation_.Id + ": " + problem);
}

}  // namespace game
