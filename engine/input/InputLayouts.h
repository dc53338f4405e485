#pragma once
// InputLayouts: the device layouts the input system knows and which layout each is based on.
//
// A binding to "<Gamepad>/start" matches every device whose layout is based on "Gamepad";
// glyph choice asks whether a pad's layout is based on a given family. The table holds the
// built-in layouts (Keyboard, Pointer, Mouse, Touchscreen, Gamepad and two pad families);
// RegisterLayout adds more (the window registers the pads it meets). Names compare exactly;
// an unknown layout is based on nothing but itself.
#include <string>
#include <string_view>

namespace engine {

class InputLayouts {
public:
    /// True when `first` is `second` or inherits from it, directly or through others.
    static bool IsFirstLayoutBasedOnSecond(std::string_view first, std::string_view second);
    /// Adds or replaces a layout; an empty `basedOn` makes it a root layout.
    static void RegisterLayout(const std::string& name, const std::string& basedOn);
    /// The layout `name` is directly based on; empty for a root or unknown layout.
    static std::string BaseOf(std::string_view name);
};

}  // namespace engine
