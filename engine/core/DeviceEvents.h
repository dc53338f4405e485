#pragma once
// DeviceEvents: raw input from the devices, one frame at a time. The window feeds it from SDL and
// the headless runner from its input script, through the same calls; the input system reads the
// frame's events at frame step 3. Events pushed during a frame are delivered in the next one.
#include <string>
#include <vector>

namespace engine {

enum class DeviceEventKind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, GamepadButtonDown, GamepadButtonUp };

struct DeviceEvent {
    DeviceEventKind kind;
    float x = 0.0f;  // screen pixels, origin bottom left (pointer events)
    float y = 0.0f;
    std::string control;  // key or button name ("Escape", "Space", "A"...)
    int pointerId = 0;
};

class DeviceEvents {
public:
    void Push(DeviceEvent event) { pending_.push_back(std::move(event)); }
    /// Frame step 3: the events pushed since the last frame become this frame's.
    void BeginFrame() {
        frame_.swap(pending_);
        pending_.clear();
    }
    const std::vector<DeviceEvent>& frame() const { return frame_; }

private:
    std::vector<DeviceEvent> pending_;
    std::vector<DeviceEvent> frame_;
};

}  // namespace engine
