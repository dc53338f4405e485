#pragma once
// SettingsSubMenu: the one-row menu behind a settings row. It holds nothing but the row's value,
// as its x position (0 to length - 1), and hears left and right only while its row is selected
// (the row switches its input with Activate). Every move reaches the row through OnUpdatePosition
// before the new position is stored, so the row still sees the old one. It switches its own
// input off whenever it is enabled. Scenes give it IgnoreFocusHeirachy: it must not take the focus
// from the page list its row sits in.
#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "game/InputSystemPlus/UI/Menus/MenuInput.h"

namespace game {

class SettingsSubMenu : public MenuInput {
public:
    engine::Event<glm::ivec2> OnUpdatePosition;

    static void Describe(engine::Fields<SettingsSubMenu>& f) { f.Inherit<MenuInput>(); }

    void OnEnable() override;
    void UpdatePosition(glm::ivec2 position) override;

    /// Horizontal moves only, held keys repeat, no wrap, `length` values.
    void Setup(int length);
    /// Both clamp to 0 ... length - 1.
    void SetXPosition(int x);
    void UpdateXPosition(int change);
    /// The row's input on or off.
    void Activate(bool active);
    int GetLength() const { return _xLength; }
};

}  // namespace game
