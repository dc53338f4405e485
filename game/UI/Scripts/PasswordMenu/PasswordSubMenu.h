#pragma once
// PasswordSubMenu: the up and down navigation of one lock wheel, a column as long as the wheel
// has positions, wrapping round. Its input is on only while its wheel is selected; it stays out of
// the focus of menus, so the lock keeps its own.
#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "game/InputSystemPlus/UI/Menus/MenuInput.h"

namespace game {

class PasswordSubMenu : public MenuInput {
public:
    /// The wheel's new position, moved by keys.
    engine::Event<glm::ivec2> OnUpdatePosition;

    static void Describe(engine::Fields<PasswordSubMenu>& f) { f.Inherit<MenuInput>(); }

    void Awake() override;
    void OnEnable() override;
    /// A column of `length` cells: vertical moves only, wrapping, no repeat while held.
    void Setup(int length);
    void UpdatePosition(glm::ivec2 position) override;
    /// Stores the position without raising OnUpdatePosition.
    void SetPosition(glm::ivec2 position) { _currentPosition = position; }
    void Activate(bool enable);
};

}  // namespace game
