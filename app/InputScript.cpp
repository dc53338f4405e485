/*
 * Turns script text into one flat list of commands, stopping at the first bad line. Load reads a
 * file, notes its path as open and hands the text to Parse; Parse gives include lines to Include,
 * which calls Load again, so the recursion follows the nesting of the files. ParseLine deals with
 * the other verbs and knows nothing of files. A failure travels back up as a string, with Include
 * putting the file name in front and Parse the line number.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "engine/data/TextFile.h"
#include "engine/input/ControlPath.h"

namespace app {
namespace {

constexpr int kFramesPerSecond = 60;
// The longest wait in seconds whose frames still fit an int: 2147483647 / 60, about 35.8 million
// seconds.
constexpr double kMostSeconds = static_cast<double>(std::numeric_limits<int>::max()) / kFramesPerSecond;

/// The whole token as a number of T, or none: "1.5x", "inf" and "nan" fail; so does a number out
/// of T's range, which sets `outOfRange`.
template <class T>
std::optional<T> WholeNumber(std::string_view token, bool& outOfRange) {
    T value{};
    const char* end = token.data() + token.size();
    // from_chars skips no leading space and takes no plus sign, so "+5" fails. For "1.5x" it
    // succeeds but stops at the x, which is why `stop` is compared with the end below.
    const auto [stop, error] = std::from_chars(token.data(), end, value);
    outOfRange = error == std::errc::result_out_of_range;
    if (error != std::errc() || stop != end) return std::nullopt;
    // from_chars itself accepts "inf" and "nan" for floating types, so they pass the check above
    // and have to be turned away here.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// "wait 30" is a whole number of frames, "wait 1.5s" seconds; either must fit a run's frame count.
bool ReadWait(std::istringstream& in, ScriptCommand& command, std::string& why) {
    std::string amount;
    if (!(in >> amount)) return why = "wait needs a frame count or seconds", false;
    // A successful read gives at least one character, so back() has something to look at. A bare
    // "s" becomes an empty amount, which WholeNumber rejects.
    const bool seconds = amount.back() == 's';
    if (seconds) amount.pop_back();
    bool outOfRange = false;
    std::optional<double> value;
    if (seconds) value = WholeNumber<double>(amount, outOfRange);
    else if (const std::optional<long long> frames = WholeNumber<long long>(amount, outOfRange)) value = *frames;
    // Tested before the missing value, because a number out of range leaves `value` empty too and
    // would otherwise be reported as badly written.
    if (outOfRange) return why = "wait is too long", false;
    if (!value)
        return why = seconds ? "wait needs a number of seconds, such as 1.5s"
                             : "wait needs a whole number of frames, or seconds such as 1.5s",
               false;
    if (*value < 0) return why = "wait cannot be negative", false;
    // Catches numbers that T can hold but a run cannot: "wait 2147483647" passes and "wait
    // 2147483648" fails. A double holds every int exactly, so the comparison is sharp at the
    // limit.
    if (*value > (seconds ? kMostSeconds : std::numeric_limits<int>::max())) return why = "wait is too long", false;
    command.amount = *value;
    command.kind = seconds ? ScriptCommand::Kind::WaitSeconds : ScriptCommand::Kind::WaitFrames;
    return true;
}

// False when either coordinate is missing or does not parse; the caller then drops the command, so
// a half-read point goes no further.
bool ReadPoint(std::istringstream& in, ScriptCommand& command) {
    return static_cast<bool>(in >> command.x >> command.y);
}

// Expects `in` to stand just after the verb. Each branch takes its own arguments and leaves the
// rest of the line for the shared check at the end.
std::optional<ScriptCommand> ParseLine(const std::string& verb, std::istringstream& in, std::string& why) {
    using Kind = ScriptCommand::Kind;
    ScriptCommand command;
    // A placeholder: each branch that reaches the final return sets the kind itself, the wait
    // branch through ReadWait.
    command.kind = Kind::Quit;
    if (verb == "wait") {
        if (!ReadWait(in, command, why)) return std::nullopt;
    } else if (verb == "tap" || verb == "hold" || verb == "move") {
        command.kind = verb == "tap" ? Kind::Tap : verb == "hold" ? Kind::Hold : Kind::Move;
        if (!ReadPoint(in, command)) return why = verb + " needs X and Y", std::nullopt;
    } else if (verb == "release") {
        command.kind = Kind::Release;
    } else if (verb == "key" || verb == "keydown" || verb == "keyup") {
        command.kind = verb == "key" ? Kind::Key : verb == "keydown" ? Kind::KeyDown : Kind::KeyUp;
        if (!(in >> command.text)) return why = verb + " needs a key name", std::nullopt;
        // Checked while reading, so a misspelt key is reported with its line number before any
        // command is played.
        if (!engine::ControlPath::IsKeyName(command.text))
            return why = "unknown key '" + command.text + "'", std::nullopt;
    } else if (verb == "screenshot") {
        command.kind = Kind::Screenshot;
        if (!(in >> command.text)) return why = "screenshot needs a name", std::nullopt;
        // Two dots in a row are refused anywhere in the name, so "a..b" fails as well as "../a".
        if (command.text.find('/') != std::string::npos || command.text.find("..") != std::string::npos)
            return why = "a screenshot name cannot contain a path", std::nullopt;
    } else if (verb == "quit") {
        command.kind = Kind::Quit;
    } else {
        return why = "unknown command '" + verb + "'", std::nullopt;
    }
    std::string extra;
    // Anything left over is an error: "tap 10 20 30" fails with "unexpected '30'".
    if (in >> extra) return why = "unexpected '" + extra + "'", std::nullopt;
    return command;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error,
                                              const std::filesystem::path& folder) {
    // Text passed in directly has no path of its own, so the list of open files starts empty and
    // the first entry comes from an include.
    std::vector<std::filesystem::path> including;
    return Parse(text, error, folder, including);
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& error) {
    std::vector<std::filesystem::path> including;
    return Load(file, error, including);
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& error,
                                             std::vector<std::filesystem::path>& including) {
    const std::optional<std::string> text = engine::TextFile::Read(file);
    if (!text) return error = "cannot read script '" + file.string() + "'", std::nullopt;
    std::error_code ignored;
    // Canonical paths make different spellings of one file compare equal, such as "a.txt" and
    // "parts/../a.txt"; Include relies on this to notice a loop.
    including.push_back(std::filesystem::weakly_canonical(file, ignored));
    auto script = Parse(*text, error, file.parent_path(), including);
    // Removed on success and failure alike, so the list holds only files still being read. The
    // same script may therefore be included twice in a row without counting as a loop.
    including.pop_back();
    return script;
}

bool InputScript::Include(const std::string& name, const std::filesystem::path& folder,
                          std::vector<std::filesystem::path>& including, std::string& why) {
    const std::filesystem::path file = folder / name;
    std::error_code ignored;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(file, ignored);
    // Has to come before Load, or a script that includes itself would recurse without end. With a
    // including b and b including a, the list holds a and b when a turns up again.
    if (std::find(including.begin(), including.end(), canonical) != including.end())
        return why = "'" + name + "' includes itself", false;
    std::string inner;
    const std::optional<InputScript> included = Load(file, inner, including);
    if (!included) return why = "in '" + name + "': " + inner, false;
    // Reached only once the whole included file has parsed. The copied commands keep the line
    // numbers of their own file.
    commands_.insert(commands_.end(), included->commands_.begin(), included->commands_.end());
    includes_.push_back(file);
    return true;
}

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error,
                                              const std::filesystem::path& folder,
                                              std::vector<std::filesystem::path>& including) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // Blank and comment lines are counted as well, so the number matches what an editor shows. A
    // carriage return left by Windows line ends is whitespace to >> and does no harm.
    while (std::getline(lines, line)) {
        ++number;
        // Cuts at the first '#' wherever it stands, even inside a word: "screenshot a#1" is read
        // as "screenshot a".
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::string verb;
        if (!(in >> verb)) continue;
        std::string why;
        bool good = true;
        if (verb == "include") {
            std::string name, extra;
            if (!(in >> name)) why = "include needs a file", good = false;
            else if (in >> extra) why = "unexpected '" + extra + "'", good = false;
            else good = script.Include(name, folder, including, why);
        } else if (auto command = ParseLine(verb, in, why)) {
            command->line = number;
            script.commands_.push_back(*command);
        } else {
            good = false;
        }
        if (!good) {
            error = "line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
    }
    return script;
}

}  // namespace app
