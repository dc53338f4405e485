#include "app/InputScript.h"

#include <sstream>

namespace app {
namespace {

bool ReadPoint(std::istringstream& in, ScriptCommand& command) {
    return static_cast<bool>(in >> command.x >> command.y);
}

std::optional<ScriptCommand> ParseLine(const std::string& verb, std::istringstream& in, std::string& why) {
    using Kind = ScriptCommand::Kind;
    ScriptCommand command;
    command.kind = Kind::Quit;
    if (verb == "wait") {
        std::string amount;
        if (!(in >> amount)) return why = "wait needs a frame count or seconds", std::nullopt;
        const bool seconds = !amount.empty() && amount.back() == 's';
        if (seconds) amount.pop_back();
        try {
            command.amount = std::stod(amount);
        } catch (...) {
            return why = "wait needs a number", std::nullopt;
        }
        if (command.amount < 0) return why = "wait cannot be negative", std::nullopt;
        command.kind = seconds ? Kind::WaitSeconds : Kind::WaitFrames;
    } else if (verb == "tap" || verb == "hold" || verb == "move") {
        command.kind = verb == "tap" ? Kind::Tap : verb == "hold" ? Kind::Hold : Kind::Move;
        if (!ReadPoint(in, command)) return why = verb + " needs X and Y", std::nullopt;
    } else if (verb == "release") {
        command.kind = Kind::Release;
    } else if (verb == "key" || verb == "keydown" || verb == "keyup") {
        command.kind = verb == "key" ? Kind::Key : verb == "keydown" ? Kind::KeyDown : Kind::KeyUp;
        if (!(in >> command.text)) return why = verb + " needs a key name", std::nullopt;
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
