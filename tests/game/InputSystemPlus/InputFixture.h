#pragma once
// A headless engine on the game's own content (the real action asset), a services object with
// the player input and the input service, and listeners that journal their Mouse0 and Start
// hooks with the flag each hook sees.
#include <string>
#include <vector>

#include "engine/core/DeviceEvents.h"
#include "engine/core/GameObject.h"
#include "game/InputSystemPlus/Base/GameplayInput.h"
#include "game/InputSystemPlus/Base/HybridInput.h"
#include "game/InputSystemPlus/Base/UIInput.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "tests/support/EngineFixture.h"

namespace inputplus {

std::vector<std::string>& Journal();

/// Journals "<object>:<hook>:<flag>" for the Mouse0 and Start hooks of an input base.
template <class Base>
class Recording : public Base {
public:
    bool startDown() const { return this->_startDown; }
    bool mouse0Down() const { return this->_mouse0Down; }

    void EarlyMouse0Down() override { Note("EarlyMouse0Down", this->_mouse0Down); }
    void Mouse0Down() override { Note("Mouse0Down", this->_mouse0Down); }
    void LateMouse0Down() override { Note("LateMouse0Down", this->_mouse0Down); }
    void EarlyMouse0Up() override { Note("EarlyMouse0Up", this->_mouse0Down); }
    void Mouse0Up() override { Note("Mouse0Up", this->_mouse0Down); }
    void LateMouse0Up() override { Note("LateMouse0Up", this->_mouse0Down); }
    void EarlyStartDown() override { Note("EarlyStartDown", this->_startDown); }
    void StartDown() override { Note("StartDown", this->_startDown); }
    void LateStartDown() override { Note("LateStartDown", this->_startDown); }
    void EarlyStartUp() override { Note("EarlyStartUp", this->_startDown); }
    void StartUp() override { Note("StartUp", this->_startDown); }
    void LateStartUp() override { Note("LateStartUp", this->_startDown); }

private:
    void Note(const char* hook, bool flag) const {
        Journal().push_back(this->name() + ":" + hook + ":" + (flag ? "1" : "0"));
    }
};

using RecordingGameplay = Recording<game::GameplayInput>;
using RecordingUI = Recording<game::UIInput>;
using RecordingHybrid = Recording<game::HybridInput>;

/// The services object of the game's services scene, as far as input goes.
inline const char* const kServicesObject = R"(
    {"name": "Services", "components": [
        {"type": "PlayerInput", "fields": {"actions": "InputActions", "defaultActionMap": "Gameplay",
                                           "defaultControlScheme": "Touch"}},
        {"type": "InputService", "fields": {"PlayerInput": "Services"}}]})";

class InputFixture : public testsupport::EngineFixture {
protected:
    InputFixture();
    ~InputFixture() override;

    /// Loads {"objects": [services, <objects>]}.
    void LoadWithServices(const std::string& objects);

    /// A tap as the input script gives it: down, one frame, up, one frame.
    void Tap(float x = 100.0f, float y = 100.0f);
    void Key(const std::string& name, bool down);
    void PressKey(const std::string& name);
    /// The map switch and the frame after it.
    void SwitchMap(const std::string& map);

    std::string currentMap() const;
    template <class T>
    static T* Find(const char* object) {
        return engine::GameObject::Find(object)->GetComponent<T>();
    }
    std::vector<std::string> mapChanges;

private:
    engine::Event<const std::string&>::Id mapChangedId_ = 0;
};

}  // namespace inputplus
