/*
 * Splits binding paths into a layout and a control, compares them with what a device reports, and
 * turns controls into words for the player. A name from a device feed goes through KeyControl or
 * GamepadControl first, and the control name that comes out is what Matches compares and
 * DisplayName spells. DisplayName tries the keyboard, pointer and gamepad families in that order
 * and falls back to the raw control text. Nothing here keeps state between calls; the rules live
 * in constant tables.
 */
#include "engine/input/ControlPath.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/input/InputLayouts.h"

namespace engine {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes an unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

bool SameText(std::string_view a, std::string_view b) { return Lower(a) == Lower(b); }

// "leftArrow" -> "Left Arrow": words at each capital, each word capitalised.
std::string Words(std::string_view camel) {
    std::string out;
    for (std::size_t i = 0; i < camel.size(); ++i) {
        const char c = camel[i];
        // A slash counts as a word break, so "dpad/up" becomes "Dpad Up".
        if (c == '/') {
            out += ' ';
            continue;
        }
        // From the second character on, out holds at least one character, which back() needs. The
        // space test stops a capital after a slash from getting two spaces.
        if (i > 0 && std::isupper(static_cast<unsigned char>(c)) && out.back() != ' ') out += ' ';
        const bool startsWord = out.empty() || out.back() == ' ';
        out += startsWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    }
    return out;
}

// The count is part of the type, so adding a name means raising it too. Three-letter names such as
// "tab" and "end" must be listed here, since the short rule in IsKeyboardControl accepts only
// those starting with f.
constexpr std::array<std::string_view, 26> kNamedKeys{
    "space", "enter", "escape", "tab", "backspace", "leftArrow", "rightArrow", "upArrow", "downArrow",
    "leftShift", "rightShift", "leftCtrl", "rightCtrl", "leftAlt", "rightAlt", "delete", "insert", "home",
    "end", "pageUp", "pageDown", "numpadEnter", "capsLock", "comma", "period", "slash"};

constexpr std::array<std::string_view, 18> kGamepadControls{
    "buttonSouth", "buttonEast", "buttonWest", "buttonNorth", "start", "select", "leftShoulder",
    "rightShoulder", "leftTrigger", "rightTrigger", "leftStickPress", "rightStickPress", "dpad/up",
    "dpad/down", "dpad/left", "dpad/right", "leftStick", "rightStick"};

bool IsKeyboardControl(std::string_view control) {
    if (control.size() == 1) return std::isalnum(static_cast<unsigned char>(control[0])) != 0;
    if (control.size() <= 3 && (control[0] == 'f' || control[0] == 'F')) return true;  // f1..f12
    return std::any_of(kNamedKeys.begin(), kNamedKeys.end(), [&](std::string_view k) { return SameText(k, control); });
}

bool IsGamepadControl(std::string_view control) {
    return std::any_of(kGamepadControls.begin(), kGamepadControls.end(),
                       [&](std::string_view k) { return SameText(k, control); });
}

// Expects a layout already known to be a pointer: whatever is not based on Mouse is judged by the
// touch names.
bool IsPointerControl(std::string_view layout, std::string_view control) {
    if (InputLayouts::IsFirstLayoutBasedOnSecond(layout, "Mouse"))
        return SameText(control, "leftButton") || SameText(control, "rightButton") ||
               SameText(control, "middleButton") || SameText(control, "position");
    return SameText(control, "primaryTouch/press") || SameText(control, "primaryTouch/tap") ||
           SameText(control, "press") || SameText(control, "position");
}

std::string PointerDisplayName(std::string_view control) {
    if (SameText(control, "leftButton")) return "LMB";
    if (SameText(control, "rightButton")) return "RMB";
    if (SameText(control, "middleButton")) return "MMB";
    if (SameText(control, "primaryTouch/press") || SameText(control, "press")) return "Touch";
    if (SameText(control, "primaryTouch/tap")) return "Tap";
    return Words(control);
}

}  // namespace

// Returns early with valid still false on malformed text, so callers must check valid before using
// the other fields.
ControlPath ControlPath::Parse(std::string_view path) {
    ControlPath parsed;
    std::size_t layoutEnd = 0;
    if (path.size() > 3 && path.front() == '<') {
        layoutEnd = path.find('>');
        // The npos test has to come first, and the length test before the index, or path[layoutEnd
        // + 1] could read past the end. In "<Keyboard>/e" the bracket is at 9, the layout is the 8
        // characters from 1, and the control starts at 11. An empty layout "<>" fails the < 2
        // test.
        if (layoutEnd == std::string_view::npos || layoutEnd < 2 || layoutEnd + 2 >= path.size() ||
            path[layoutEnd + 1] != '/')
            return parsed;
        parsed.layout = std::string(path.substr(1, layoutEnd - 1));
        parsed.control = std::string(path.substr(layoutEnd + 2));
    } else if (path.size() > 3 && path.front() == '/') {
        // The search starts at 1 to skip the leading slash. Only the next slash splits, so
        // "/Gamepad/dpad/up" keeps "dpad/up" whole as its control.
        const std::size_t slash = path.find('/', 1);
        if (slash == std::string_view::npos || slash < 2 || slash + 1 >= path.size()) return parsed;
        parsed.layout = std::string(path.substr(1, slash - 1));
        parsed.control = std::string(path.substr(slash + 1));
    } else {
        return parsed;
    }
    // A trailing slash, as in "<Keyboard>/e/", is invalid even though layout and control have been
    // filled in.
    parsed.valid = !parsed.control.empty() && parsed.control.back() != '/';
    return parsed;
}

bool ControlPath::Matches(std::string_view deviceLayout, std::string_view controlName) const {
    // The order of the layouts matters: the device's comes first and the binding's second, so a
    // binding to a general layout can answer a device built on it, but not the other way round.
    return valid && InputLayouts::IsFirstLayoutBasedOnSecond(deviceLayout, layout) && SameText(control, controlName);
}

std::string ControlPath::DisplayName(std::string_view layout, std::string_view control) {
    if (InputLayouts::IsFirstLayoutBasedOnSecond(layout, "Keyboard") && IsKeyboardControl(control)) {
        if (control.size() == 1) return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(control[0]))));
        // Must precede the general rule, which would give "Escape".
        if (SameText(control, "escape")) return "Esc";
        // Short names are put in capitals whole ("f1" to "F1", "tab" to "TAB"); longer ones are
        // split into words ("leftShift" to "Left Shift").
        return control.size() <= 3 ? Upper(control) : Words(control);
    }
    if (InputLayouts::IsFirstLayoutBasedOnSecond(layout, "Pointer") && IsPointerControl(layout, control))
        return PointerDisplayName(control);
    if (InputLayouts::IsFirstLayoutBasedOnSecond(layout, "Gamepad") && IsGamepadControl(control)) return Words(control);
    return std::string(control);
}

std::string ControlPath::KeyControl(std::string_view keyName) {
    static const std::array<std::pair<std::string_view, std::string_view>, 8> kRenamed{{
        {"return", "enter"}, {"left", "leftArrow"}, {"right", "rightArrow"}, {"up", "upArrow"},
        {"down", "downArrow"}, {"keypad enter", "numpadEnter"}, {"left ctrl", "leftCtrl"}, {"right ctrl", "rightCtrl"}}};
    const std::string lower = Lower(keyName);
    // Renames are looked up before the general rules, which would turn "Up" into "up" instead of
    // "upArrow" and "Keypad Enter" into "keypadEnter" instead of "numpadEnter".
    for (const auto& [from, to] : kRenamed)
        if (lower == from) return std::string(to);
    // Short names are letters, digits and function keys ("E", "F1"); longer ones are words that
    // join in camel case ("Left Shift" -> "leftShift"); names already in control form pass unchanged.
    if (keyName.size() <= 3) return lower;
    std::string out;
    bool wordStart = false;
    for (const char c : keyName) {
        if (c == ' ') {
            wordStart = true;
            continue;
        }
        const auto u = static_cast<unsigned char>(c);
        // The first letter is lowered and a letter after a space raised; the rest keep their case,
        // which is why "leftShift" comes out unchanged.
        if (out.empty()) out += static_cast<char>(std::tolower(u));
        else out += wordStart ? static_cast<char>(std::toupper(u)) : c;
        wordStart = false;
    }
    return out;
}

// The empty test comes first because IsKeyboardControl reads the first character.
bool ControlPath::IsKeyName(std::string_view keyName) { return !keyName.empty() && IsKeyboardControl(KeyControl(keyName)); }

// In a feed "leftstick" is the stick's click, so it maps to "leftStickPress"; "leftStick" names
// the stick itself. Unknown names come back with their case kept. "systemButton" is not in
// kGamepadControls, so DisplayName shows it as written.
std::string ControlPath::GamepadControl(std::string_view buttonName) {
    static const std::array<std::pair<std::string_view, std::string_view>, 15> kButtons{{
        {"a", "buttonSouth"}, {"b", "buttonEast"}, {"x", "buttonWest"}, {"y", "buttonNorth"},
        {"start", "start"}, {"back", "select"}, {"leftshoulder", "leftShoulder"},
        {"rightshoulder", "rightShoulder"}, {"leftstick", "leftStickPress"}, {"rightstick", "rightStickPress"},
        {"dpup", "dpad/up"}, {"dpdown", "dpad/down"}, {"dpleft", "dpad/left"}, {"dpright", "dpad/right"},
        {"guide", "systemButton"}}};
    const std::string lower = Lower(buttonName);
    for (const auto& [from, to] : kButtons)
        if (lower == from) return std::string(to);
    return std::string(buttonName);
}

}  // namespace engine
