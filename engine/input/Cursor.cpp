/*
 * Forwards the pointer's picture, visibility and lock to the cursor state held by the current
 * InputSystem, so this class stores nothing itself.
 */
#include "engine/input/Cursor.h"

#include "engine/input/InputSystem.h"

namespace engine {

void Cursor::SetCursor(const std::string& image, const glm::vec2& hotspot) {
    if (InputSystem* system = InputSystem::TryCurrent()) {
        system->cursor.image = image;
        system->cursor.hotspot = hotspot;
    }
}

void Cursor::SetVisible(bool visible) {
    if (InputSystem* system = InputSystem::TryCurrent()) system->cursor.visible = visible;
}

void Cursor::SetLocked(bool locked) {
    if (InputSystem* system = InputSystem::TryCurrent()) system->cursor.locked = locked;
}

// Hands back a copy: changing it does not change the cursor.
CursorState Cursor::state() {
    const InputSystem* system = InputSystem::TryCurrent();
    return system ? system->cursor : CursorState{};
}

}  // namespace engine
