/*
 * Turns the held direction into a sector index on each Update and passes it to Select, which sends
 * exit and enter calls when the index changes. The Accept handlers act on that stored index. Start
 * fixes the sector size, so the buttons must be in place before it runs.
 */
#include "game/InputSystemPlus/UI/Menus/BaseRadialMenu.h"

#include <cmath>

#include "engine/data/TypeRegistry.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(BaseRadialMenu)

void BaseRadialMenu::Start() { _sectorSize = buttons.empty() ? 360.0f : 360.0f / static_cast<float>(buttons.size()); }

int BaseRadialMenu::SectorOf(const glm::vec2& direction) const {
    if (buttons.empty() || (direction.x == 0.0f && direction.y == 0.0f)) return -1;
    float angle = glm::degrees(std::atan2(direction.y, direction.x));
    // With four buttons (90 degrees each), straight down gives -90, wrapped to 270, and (270 + 45)
    // / 90 floors to 3. At 330 degrees the result is 4, which the modulo brings back to button 0.
    if (angle < 0.0f) angle += 360.0f;
    // Button 0's sector straddles 0 degrees, so shift by half a sector before dividing.
    const int sector = static_cast<int>(std::floor((angle + _sectorSize * 0.5f) / _sectorSize));
    return sector % static_cast<int>(buttons.size());
}

void BaseRadialMenu::Update() { Select(SectorOf(_movementDirection)); }

void BaseRadialMenu::Select(int index) {
    if (index == _selected) return;
    const auto at = [this](int i) { return i >= 0 && i < static_cast<int>(buttons.size()) ? buttons[static_cast<std::size_t>(i)] : nullptr; };
    if (BaseButton* old = at(_selected)) old->OnPointerExited();
    _selected = index;
    if (BaseButton* now = at(_selected)) now->OnPointerEntered();
}

void BaseRadialMenu::AcceptDown() {
    if (_selected >= 0 && buttons[static_cast<std::size_t>(_selected)]) buttons[static_cast<std::size_t>(_selected)]->OnButtonDown();
}

void BaseRadialMenu::AcceptUp() {
    if (_selected >= 0 && buttons[static_cast<std::size_t>(_selected)]) buttons[static_cast<std::size_t>(_selected)]->OnButtonPressed();
}

}  // namespace game
