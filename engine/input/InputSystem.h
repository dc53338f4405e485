#pragma once
// InputSystem: the devices and the delivery of action callbacks, at frame step 3 (Input phase).
//
// Each frame it takes the frame's device events (engine::DeviceEvents: SDL in the window, the
// input script headless) in the order they came and, for each one:
//   1 updates the device it came from (keys held, the touch screen's primary touch and its
//     position, the pad's buttons; a pad button from no known pad makes a "Gamepad" present);
//   2 raises onDeviceUsed with the device's layout (player-input components switch schemes);
//   3 for a press, raises onAnyButtonPress with the control ("/Keyboard/e");
//   4 feeds the control to every action of every enabled map, so their callbacks run now.
// Pointer events are the touch screen: pointer 0 is its primary touch ("primaryTouch/press"),
// pointer n its touch n ("touchN/press"). Then timed pad rumbles advance on real time.
//
// Present devices: the keyboard, the mouse and the touch screen always; a pad once connected.
// The change notice onActionChange reports binding-override changes and map enables/disables.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/DeviceEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/Cursor.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputActionChange.h"
#include "engine/input/InputControl.h"

namespace engine {

class InputActionAsset;

class InputSystem final : public EngineSystem {
public:
    /// The current engine's input system (created on first use); none without an engine.
    static InputSystem* TryCurrent();
    /// Raises onActionChange on the current engine's input system, if there is an engine.
    static void Notify(const InputActionChange& change);

    void Input() override;

    Event<const InputControl&> onAnyButtonPress;
    Event<const InputActionChange&> onActionChange;
    Event<const std::string&> onDeviceUsed;

    /// Makes a pad present (replacing one that was), with a layout from InputLayouts.
    Gamepad& ConnectGamepad(const std::string& layout = "Gamepad");
    void DisconnectGamepad();
    /// The present pad, or none.
    Gamepad* gamepad() const { return gamepad_.get(); }

    /// The layout of a present device based on `layout`, else `layout` itself.
    std::string FindDeviceLayout(std::string_view layout) const;

    /// Where the touch screen's primary touch is (or was last), in screen pixels from the bottom left.
    glm::vec2 touchPosition() const { return touchPosition_; }
    bool IsTouchPressed() const { return touchPressed_; }
    bool IsKeyDown(std::string_view control) const;

    /// The system pointer's picture and visibility (see Cursor.h).
    CursorState cursor;

    /// Actions of an asset receive controls once one of its maps has been enabled.
    void Register(InputActionAsset& asset);

private:
    void Handle(const DeviceEvent& event);
    void Press(const std::string& layout, const std::string& control, bool pressed);
    void Feed(const InputControl& control, bool pressed);
    void SetHeld(std::vector<std::string>& held, const std::string& control, bool pressed);

    std::vector<Ref<InputActionAsset>> assets_;
    std::unique_ptr<Gamepad> gamepad_;
    std::vector<std::string> keysHeld_;
    glm::vec2 touchPosition_{0.0f};
    bool touchPressed_ = false;
};

}  // namespace engine
