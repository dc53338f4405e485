#pragma once
// ConsoleCommander: the developer console's command menu. Its screens are not part of this
// build; only its switch remains, which the menu service reads (no pause menu while it is on).
namespace game {

class ConsoleCommander {
public:
    static bool On;
};

}  // namespace game
