#pragma once
// Display: the size of the screen the game draws to, in pixels. Headless runs use a virtual
// 1920 x 1080 screen (the UI's reference resolution, so canvases scale by 1); the window
// reports its drawable size every frame. dpi is a plain setting (96 unless set).
#include <glm/glm.hpp>

namespace engine {

class Display {
public:
    static glm::ivec2 size();
    static int width() { return size().x; }
    static int height() { return size().y; }
    static float dpi();
    /// Sizes below 1 pixel are raised to 1.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
};

}  // namespace engine
