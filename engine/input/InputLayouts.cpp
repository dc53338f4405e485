/*
 * Keeps one process-wide table from layout name to parent name and answers inheritance questions
 * by walking it upwards.
 */
#include "engine/input/InputLayouts.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, std::string, std::less<>>& Table() {
    static std::map<std::string, std::string, std::less<>> table{
        {"Keyboard", ""},
        {"Pointer", ""},
        {"Mouse", "Pointer"},
        {"Touchscreen", "Pointer"},
        {"Gamepad", ""},
        {"DualShockGamepad", "Gamepad"},
        {"Nintendo Wireless Gamepad", "Gamepad"},
    };
    return table;
}

// Deep enough for any real chain; it also stops a registered cycle from looping forever.
constexpr int kMaxDepth = 32;

}  // namespace

bool InputLayouts::IsFirstLayoutBasedOnSecond(std::string_view first, std::string_view second) {
    if (first.empty() || second.empty()) return false;
    std::string current(first);
    // For "DualShockGamepad" against "Gamepad", the first pass differs, BaseOf gives "Gamepad" and
    // the second pass matches. Against "Pointer" the walk goes on to the empty base of "Gamepad"
    // and ends false.
    for (int depth = 0; depth < kMaxDepth && !current.empty(); ++depth) {
        if (current == second) return true;
        current = BaseOf(current);
    }
    return false;
}

// Assignment overwrites an existing entry, so this can also change the parent of a built-in
// layout.
void InputLayouts::RegisterLayout(const std::string& name, const std::string& basedOn) { Table()[name] = basedOn; }

std::string InputLayouts::BaseOf(std::string_view name) {
    const auto& table = Table();
    const auto it = table.find(name);
    return it == table.end() ? std::string() : it->second;
}

}  // namespace engine
