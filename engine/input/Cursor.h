#pragma once
// Cursor: the system pointer's picture, visibility and lock, per engine. The picture is a sprite
// name with a hot spot in pixels from its top left; an empty name is the system's own arrow. The
// window draws what is set here; headless runs keep it for tests. Without an engine every call
// does nothing and the state reads as the default.
#include <string>

#include <glm/glm.hpp>

namespace engine {

struct CursorState {
    std::string image;
    glm::vec2 hotspot{0.0f};
    bool visible = true;
    /// Held in the middle of the window; a touch screen never locks it.
    bool locked = false;
};

class Cursor {
public:
    static void SetCursor(const std::string& image, const glm::vec2& hotspot);
    static void SetVisible(bool visible);
    static void SetLocked(bool locked);
    static CursorState state();
};

}  // namespace engine
