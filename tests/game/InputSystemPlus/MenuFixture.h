#pragma once
// A headless engine with the game's input services on the "UI" map and a screen-space canvas
// (scale 1, 1920 x 1080) for buttons and menus built from the scene JSON content/ uses; the
// menus' focus stack starts empty, as every engine's run does. Pointer helpers push one device event and step one frame.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "tests/game/InputSystemPlus/InputFixture.h"

namespace menutest {

using Json = nlohmann::json;

/// A UI object placed by its bottom-left corner in screen pixels, with components after its rectangle.
Json Element(const std::string& name, float x, float y, float w, float h, Json components = Json::array(),
             Json children = Json::array());
/// A button object of `type` with its own Image, `fields` added to the button's.
Json Button(const std::string& name, float x, float y, const std::string& type = "ChangeColorButton",
            Json fields = Json::object(), float w = 200, float h = 100);
Json Canvas(Json children);

class MenuFixture : public inputplus::InputFixture {
protected:
    MenuFixture();
    ~MenuFixture() override;

    /// Loads the services and a canvas "Canvas" holding `children`, and makes "UI" current.
    void LoadCanvas(Json children);

    void Down(float x, float y, int finger = 0);
    void MoveTo(float x, float y, int finger = 0);
    void Up(float x, float y, int finger = 0);
    void Wait(float seconds);

    static engine::Color ColorOf(const char* path);
    template <class T>
    static T* At(const char* path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
};

bool Near(const engine::Color& a, const engine::Color& b);

}  // namespace menutest
