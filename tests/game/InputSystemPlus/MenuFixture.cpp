/*
 * Builds scene JSON for canvases and buttons, loads it together with the input services, and
 * drives it with pointer events. Buttons and plain elements are built first and handed to
 * LoadCanvas, which wraps them in the canvas and then switches to the "UI" map. After that the
 * pointer helpers each queue one event and run one frame, so a test can check the result straight
 * after the call. Scene objects are found by paths that start with "Canvas/".
 */
#include "tests/game/InputSystemPlus/MenuFixture.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "tests/engine/ui/UiScene.h"

namespace menutest {

Json Element(const std::string& name, float x, float y, float w, float h, Json components, Json children) {
    return uitest::Rect(name, x, y, w, h, std::move(components), std::move(children));
}

Json Button(const std::string& name, float x, float y, const std::string& type, Json fields, float w, float h) {
    // The button refers to its own Image by path, so it must be a direct child of the canvas. An
    // "image" passed in `fields` is overwritten.
    fields["image"] = "Canvas/" + name;
    return Element(name, x, y, w, h, Json::array({{{"type", "Image"}}, {{"type", type}, {"fields", fields}}}));
}

Json Canvas(Json children) {
    return {{"name", "Canvas"},
            {"components", {{{"type", "Canvas"}, {"fields", {{"scaleMode", "ConstantPixelSize"}}}}}},
            {"children", children}};
}

MenuFixture::MenuFixture() = default;

MenuFixture::~MenuFixture() = default;

void MenuFixture::LoadCanvas(Json children) {
    LoadWithServices(Canvas(std::move(children)).dump());
    // The map can be switched only once the load has brought the services in.
    SwitchMap("UI");
}

void MenuFixture::Down(float x, float y, int finger) {
    engine().devices().Push({engine::DeviceEventKind::PointerDown, x, y, {}, finger});
    Step();
}

void MenuFixture::MoveTo(float x, float y, int finger) {
    engine().devices().Push({engine::DeviceEventKind::PointerMove, x, y, {}, finger});
    Step();
}

void MenuFixture::Up(float x, float y, int finger) {
    engine().devices().Push({engine::DeviceEventKind::PointerUp, x, y, {}, finger});
    Step();
}

// Counts frames of 1/60 s and rounds up, so the wait is not cut short: 0.5 s is 30 frames, 0.51 s
// is 31.
void MenuFixture::Wait(float seconds) { Step(static_cast<int>(std::ceil(seconds * 60.0f))); }

engine::Color MenuFixture::ColorOf(const char* path) {
    const engine::Image* image = At<engine::Image>(path);
    // A wrong path or an object without an Image gives the clear colour, so the test fails on a
    // comparison and does not crash.
    return image ? image->color() : engine::Color::Clear();
}

bool Near(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f &&
           std::abs(a.a - b.a) < 0.01f;
}

}  // namespace menutest
