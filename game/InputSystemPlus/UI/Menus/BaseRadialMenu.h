#pragma once
// BaseRadialMenu: buttons around a circle, chosen by the direction held. Each button owns a
// sector of 360/n degrees, button 0 centred on 0 degrees (to the right), counting
// anticlockwise; a zero direction selects none. A new selection leaves the old button and
// enters the new one; Accept presses the selected button (down on press, pressed on release).
#include <vector>

#include "engine/data/Fields.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"

namespace game {

class BaseRadialMenu : public UIInput {
public:
    std::vector<BaseButton*> buttons;

    static void Describe(engine::Fields<BaseRadialMenu>& f) { f("buttons", &BaseRadialMenu::buttons); }

    void Start() override;
    void Update() override;
    void AcceptDown() override;
    void AcceptUp() override;

    /// The button whose sector holds `direction`, -1 for none.
    int SectorOf(const glm::vec2& direction) const;
    int selected() const { return _selected; }

private:
    void Select(int index);

    float _sectorSize = 360.0f;
    int _selected = -1;
};

}  // namespace game
