#pragma once
// InputControl: a control of a device as the any-button observer and the device feed report it:
// the device's layout, the control's name below the device ("e", "dpad/up") and its full path
// ("/Keyboard/e").
#include <string>

namespace engine {

struct InputControl {
    std::string layout;
    std::string name;
    std::string path;

    static InputControl Make(const std::string& layout, const std::string& name) {
        return {layout, name, "/" + layout + "/" + name};
    }
};

}  // namespace engine
