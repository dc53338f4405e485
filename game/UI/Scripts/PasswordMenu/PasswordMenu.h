#pragma once
// PasswordMenu (the part the menu service needs): the switch that tells every screen a
// combination lock is open, so that neither the pause menu nor the journal opens over it.
// The lock's wheels, its check of the combination and its after-conversation join this class
// with the combination lock proper.
namespace game {

class PasswordMenu {
public:
    /// A combination lock is open.
    static bool On;
};

}  // namespace game
