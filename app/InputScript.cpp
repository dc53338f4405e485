#include "app/InputScript.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "engine/input/ControlPath.h"

namespace app {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr double kMostSeconds = static_cast<double>(std::numeric_limits<int>::max()) / kFramesPerSecond;

/// The whole token as a number of T, or none: "1.5x", "inf" and "nan" fail; so does a number out
/// of T's range, which sets `outOfRange`.
template <class T>
std::optional<T> WholeNumber(std::string_view token, bool& outOfRange) {
    T value{};
    const char* end = token.data() + token.size();
    const auto [stop, error] = std::from_chars(token.data(), end, value);
    outOfRange = error == std::errc::result_out_of_range;
    if (error != std::errc() || stop != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// "wait 30" is a whole number of frames, "wait 1.5s" seconds; either must fit a run's frame count.
bool ReadWait(std::istringstream& in, ScriptCommand& command, std::string& why) {
    std::string amount;
    if (!(in >> amount)) return why = "wait needs a frame count or seconds", false;
    const bool seconds = amount.back() == 's';
    if (seconds) amount.pop_back();
    bool outOfRange = false;
    std::optional<double> value;
    if (seconds) value = WholeNumber<double>(amount, outOfRange);
    else if (const std::optional<long long> frames = WholeNumber<long long>(amount, outOfRange)) value = *frames;
    if (outOfRange) return why = "wait is too long", false;
    if (!value)
        return why = seconds ? "wait needs a number of seconds, such as 1.5s"
                             : "wait needs a whole number of frames, or seconds such as 1.5s",
               false;
    if (*value < 0) return why = "wait cannot be negative", false;
    if (*value > (seconds ? kMostSeconds : std::numeric_limits<int>::max())) return why = "wait is too long", false;
    command.amount = *value;
    command.kind = seconds ? ScriptCommand::Kind::WaitSeconds : ScriptCommand::Kind::WaitFrames;
    return true;
}

bool ReadPoint(std::istringstream& in, ScriptCommand& command) {
    return static_cast<bool>(in >> command.x >> command.y);
}

std::optional<ScriptCommand> ParseLine(const std::string& verb, std::istringstream& in, std::string& why) {
    using Kind = ScriptCommand::Kind;
    ScriptCommand command;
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
        if (!engine::ControlPath::IsKeyName(command.text))
            return why = "unknown key '" + command.text + "'", std::nullopt;
    } else if (verb == "screenshot") {
        command.kind = Kind::Screenshot;
        if (!(in >> command.text)) return why = "screenshot needs a name", std::nullopt;
        if (command.text.find('/') != std::string::npos || command.text.find("..") != std::string::npos)
            return why = "a screenshot name cannot contain a path", std::nullopt;
    } else if (verb == "quit") {
        command.kind = Kind::Quit;
    } else {
        return why = "unknown command '" + verb + "'", std::nullopt;
    }
    std::string extra;
    if (in >> extra) return why = "unexpected '" + extra + "'", std::nullopt;
    return command;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::string verb;
        if (!(in >> verb)) continue;
        std::string why;
        auto command = ParseLine(verb, in, why);
        if (!command) {
            error = "line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        command->line = number;
        script.commands_.push_back(*command);
    }
    return script;
}

}  // namespace app
