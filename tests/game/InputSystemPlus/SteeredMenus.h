#pragma once
// Menus a test can steer as a stick would: the movement vector the touch build never feeds,
// the wrap switches, and a selection placed without the menu's own checks.
#include "game/InputSystemPlus/UI/Menus/BaseRadialMenu.h"
#include "game/InputSystemPlus/UI/Menus/GridListMenu.h"
#include "game/InputSystemPlus/UI/Menus/VerticalListMenu.h"

namespace menutest {

template <class Menu>
class Steered : public Menu {
public:
    static void Describe(engine::Fields<Steered>& f) { f.template Inherit<Menu>(); }
    void Hold(glm::vec2 direction) { this->_movementDirection = direction; }
    void SetWrap(bool x, bool y) { this->_xWrap = x, this->_yWrap = y; }
    void Place(glm::ivec2 cell) { this->_currentPosition = cell; }
    void CancelNextMove() { this->_cancelMove = true; }
};

using SteeredGridMenu = Steered<game::GridListMenu>;
using SteeredVerticalList = Steered<game::VerticalListMenu>;

class SteeredRadialMenu : public game::BaseRadialMenu {
public:
    static void Describe(engine::Fields<SteeredRadialMenu>& f) { f.Inherit<game::BaseRadialMenu>(); }
    void Hold(glm::vec2 direction) { _movementDirection = direction; }
};

}  // namespace menutest
