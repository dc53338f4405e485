#pragma once
// Display: the one source of screen facts: the size of the screen the game draws to, in pixels.
// Headless runs use a virtual 1920 x 1080 screen (the UI's reference resolution, so canvases
// scale by 1); in the window it is the window's drawable size, brought up to date every frame.
// With no engine running it answers the headless size.
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Display {
public:
    static glm::ivec2 size();
    static int width() { return size().x; }
    static int height() { return size().y; }
    /// Sizes below 1 pixel are raised to 1. A window backend's own size wins at the next frame.
    static void SetSize(int width, int height);
    /// The sizes the screen offers (refresh rates dropped), in its order; may be empty.
    static std::vector<glm::ivec2> supportedResolutions();
    static bool fullScreen();
};

}  // namespace engine
