#pragma once
// InputServiceSwitch: a console stub; starting it and asking for the controller applet do
// nothing in this build.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace game {

class InputServiceSwitch : public engine::Behaviour {
public:
    int numberOfControllers = 0;
    bool isNintendoSwitch = false;

    static void Describe(engine::Fields<InputServiceSwitch>& f) {
        f("numberOfControllers", &InputServiceSwitch::numberOfControllers);
        f("isNintendoSwitch", &InputServiceSwitch::isNintendoSwitch);
    }

    void Start() override {}
    void callControllerApplet() {}
};

}  // namespace game
