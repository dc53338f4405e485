#pragma once
// RebindButton: a settings row that shows and changes one binding of one action. Hovering it arms
// it: the next button pressed anywhere (the input system's any-button observer) becomes the
// binding, as "<Device>/control" (deeper parts of the control dropped: "/Gamepad/dpad/up" binds
// "<Gamepad>/dpad"), once per hover. Escape and the two mouse buttons are never taken and keep
// it armed. The right mouse button on it unbinds it (the unbind path, shown as empty text).
//
// A control that another binding of the same map already uses is not bound twice: the two swap,
// so the other binding takes this one's old control; a binding that has no control to give away
// is refused and nothing changes. While the binding changes its map is switched off; it comes
// back two frames later, and at once if the button goes away first, and only when it was on.
//
// Every enabled rebind button shows its binding again whenever a binding changes.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/UI/Scripts/SettingsMenu/SettingsMenuButton.h"

namespace engine {
class GameObject;
class InputAction;
class InputActionMap;
class RichText;
struct InputControl;
struct InputActionChange;
}  // namespace engine

namespace game {

class RebindButton : public SettingsMenuButton {
public:
    static constexpr const char* kUnbindPath = "/Touchscreen/touch9/tap";

    /// The action, as "Map/Action" in the input service's asset.
    std::string m_Action;
    /// The binding's id, in its 36-character form.
    std::string m_BindingId;
    engine::RichText* m_BindingText = nullptr;
    engine::GameObject* tooltipObject = nullptr;
    /// A second button whose binding takes the same new control.
    RebindButton* otherButton = nullptr;

    /// (button, display text, device layout, control path) after every refresh.
    engine::Event<RebindButton*, const std::string&, const std::string&, const std::string&> m_UpdateBindingUIEvent;

    static void Describe(engine::Fields<RebindButton>& f);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerEntered() override;
    void OnPointerExited() override;
    void Mouse1Down() override;

    const std::string& actionReference() const { return m_Action; }
    void actionReference(std::string action);
    const std::string& bindingId() const { return m_BindingId; }
    void bindingId(std::string id);

    void UpdateBindingDisplay();
    bool ResolveActionAndBinding(engine::InputAction*& action, int& bindingIndex) const;
    void OverrideToEmpty();
    void RebindOperation(const engine::InputControl& control);
    void SecondaryRebindOperation(const std::string& path);

    /// Whether it waits for a press to take.
    bool IsArmed() const { return _armed; }
    /// "<Device>/control" from a control's full path ("/Keyboard/e"); empty for a path without both.
    static std::string BindingPathOf(const std::string& controlPath);
    static bool IsExcludedControl(const std::string& controlPath);
    /// The enabled rebind buttons.
    static const std::vector<RebindButton*>& Registered() { return s_RebindActionUIs; }
    /// Forgets the registered buttons (each run starts with none).
    static void ResetRegistry();

private:
    static void OnActionChange(const engine::InputActionChange& change);
    /// Binds `path`, swapping with a binding of the same map that has it; false when refused.
    static bool OverrideWithSwap(engine::InputAction& action, int bindingIndex, const std::string& path);
    void Arm(bool armed);
    void SuspendMap(engine::InputActionMap& map);
    void RestoreMap();

    static std::vector<RebindButton*> s_RebindActionUIs;
    static engine::Event<const engine::InputActionChange&>::Id s_actionChangeSubscription;

    bool _armed = false;
    engine::InputActionMap* _suspendedMap = nullptr;
    engine::Tween _restoreMapCall;
};

}  // namespace game
