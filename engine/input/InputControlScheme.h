#pragma once
// InputControlScheme: a named set of devices that play together ("Keyboard&Mouse", "Gamepad",
// "Touch"). A device belongs to a scheme when its layout is based on one the scheme lists;
// `bindingGroup` is the group name bindings of the scheme carry.
#include <string>
#include <vector>

#include "engine/data/Fields.h"

namespace engine {

struct InputControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<std::string> devices;

    static void Describe(Fields<InputControlScheme>& f) {
        f("name", &InputControlScheme::name);
        f("bindingGroup", &InputControlScheme::bindingGroup);
        f("devices", &InputControlScheme::devices);
    }
};

}  // namespace engine
