#pragma once
// The demo content's services scene, loaded as the game loads it, with the "UI" map current and
// taps, drags and keys through the input layer (menutest::MenuFixture). What the player hears is read
// from the audio system's started events.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/InputSystemPlus/MenuFixture.h"

namespace uiwidgets {

class ServicesSceneFixture : public menutest::MenuFixture {
protected:
    ServicesSceneFixture();

    /// Loads, beside the services, a scene "Widgets" with a canvas "Canvas" (one pixel per unit)
    /// holding `children` (menutest::Element and friends).
    void LoadWidgets(menutest::Json children);
    /// A tap in the middle of the UI object at `path`.
    void TapOn(const std::string& path);
    /// How many times the sound of `key` ("audio_ui_general_select") was started so far.
    int TimesHeard(const std::string& key);

    /// The component on the object at `path`, active or not.
    template <class T>
    static T* At(const std::string& path) {
        engine::GameObject* object = engine::GameObject::FindIncludingInactive(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    static glm::vec2 MiddleOf(const std::string& path);
};

}  // namespace uiwidgets
