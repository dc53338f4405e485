#pragma once
// KeybindDisplay: what a prompt shows for an action's key, read from the player-input
// component's action asset: with a gamepad the display text of the action's gamepad binding
// (binding 1, or binding 0 for an action with one binding), otherwise that of its keyboard and
// mouse binding (binding 0). Space and the two mouse buttons show no text. An action the asset
// lacks, or no asset at all, gives empty text.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/data/Fields.h"

namespace engine {
class InputAction;
}

namespace game {

class KeybindDisplay {
public:
    /// The prompt keys; each value's name is the name of the action it looks up.
    enum class InputKey {
        Interact = 0, Evidence = 1, Inspect = 2, Mouse0 = 3, Mouse1 = 4, Start = 5,
        PlayerMenu = 6, Decline = 7, Accept = 8, Left = 9, Right = 10, Hint = 11
    };

    KeybindDisplay() = delete;

    static std::string GetKeyDisplayString(InputKey key, bool isGamepad);
    /// The action of that name in the player input's asset (in `map` when one is named), or none.
    static const engine::InputAction* FindAction(InputKey key, std::string_view map = {});
    static std::string_view NameOf(InputKey key);
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::KeybindDisplay::InputKey> {
    using Key = game::KeybindDisplay::InputKey;
    static constexpr std::array<std::pair<std::string_view, Key>, 12> names{
        {{"Interact", Key::Interact}, {"Evidence", Key::Evidence}, {"Inspect", Key::Inspect},
         {"Mouse0", Key::Mouse0}, {"Mouse1", Key::Mouse1}, {"Start", Key::Start},
         {"PlayerMenu", Key::PlayerMenu}, {"Decline", Key::Decline}, {"Accept", Key::Accept},
         {"Left", Key::Left}, {"Right", Key::Right}, {"Hint", Key::Hint}}};
};
}  // namespace engine
