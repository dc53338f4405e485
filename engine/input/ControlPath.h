#pragma once
// ControlPath: the paths that name device controls.
//
// A binding path names a layout and a control below it: "<Keyboard>/e", "<Gamepad>/dpad/up",
// "<Touchscreen>/primaryTouch/press". A control's own path names its device: "/Keyboard/e".
// Both parse into a layout and a control path ("e", "dpad/up"); text that is neither parses as
// invalid and matches nothing. Control names compare without regard to case.
//
// The device feeds speak their own names ("Escape", "Left Shift" from the keyboard, "a",
// "dpup" from a pad); KeyControl and GamepadControl turn them into control names.
#include <string>
#include <string_view>

namespace engine {

struct ControlPath {
    std::string layout;   // "Keyboard"
    std::string control;  // "e", "dpad/up"
    bool valid = false;

    /// Parses "<Layout>/control..." or "/Layout/control...".
    static ControlPath Parse(std::string_view path);

    /// Whether a control `control` of a device with layout `deviceLayout` answers this binding path.
    bool Matches(std::string_view deviceLayout, std::string_view controlName) const;

    /// What a player reads for a control: "E", "Space", "Left Arrow", "Button South"; a control
    /// the layout does not have reads as its path ("touch9/tap").
    static std::string DisplayName(std::string_view layout, std::string_view control);

    /// A keyboard key's name as the window or a script gives it, as a control name.
    static std::string KeyControl(std::string_view keyName);
    /// Whether such a name names a key of the keyboard layout ("Escape", "Left Shift", "E", "F1").
    static bool IsKeyName(std::string_view keyName);
    /// A pad button's name as the window or a script gives it, as a control name.
    static std::string GamepadControl(std::string_view buttonName);
};

}  // namespace engine
