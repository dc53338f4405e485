#pragma once
// The pointer event interfaces a component implements to hear the pointer over its UI element.
//
// UiSystem delivers them at frame step 3, after the action callbacks, to active and enabled
// components only:
//   enter / exit  to every object of the hovered chain (the hit element and its parents) that
//                 the pointer comes into or leaves;
//   down          to the nearest object from the hit element up that has a down handler;
//   up            to the object that took the press, wherever the pointer is now;
//   click         to that object too, when the release is over it.
// With touch (the default) a press brings enter then down, a release brings up then exit, and
// the pointer hovers nothing while lifted. A handler that throws is logged with its object's
// name and the other handlers still run.
#include <glm/glm.hpp>

namespace engine {

class GameObject;

struct PointerEventData {
    glm::vec2 position{0.0f};       // screen pixels, origin bottom left
    glm::vec2 pressPosition{0.0f};  // where the current press began
    int pointerId = 0;
    GameObject* hit = nullptr;           // the topmost element under the pointer, or none
    GameObject* pointerPress = nullptr;  // the object that took the press, or none
    bool pressed = false;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace engine
