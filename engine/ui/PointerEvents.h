#pragma once
// The pointer event interfaces a component implements to hear the pointer over its UI element.
//
// UiSystem delivers them at frame step 3, after the action callbacks, to active and enabled
// components only:
//   enter / exit  to every object of the hovered chain (the hit element and its parents) that
//                 the pointer comes into or leaves;
//   down          to the nearest object from the hit element up that has a down handler;
//   up            to the object that took the press, wherever the pointer is now;
//   click         to that object too, when the release is over it;
//   begin drag    to the nearest object from the pressed element up with a drag handler that
//                 accepts drags, once the held pointer has moved kDragThreshold pixels from
//                 where it pressed;
//   drag          to that object at every move after that (delta: the move since the last one);
//   end drag      to it when the pointer is released, after up.
// A drag that begins on another object than the one that took the press takes the press over:
// that object hears no up and no click (so sliding a scroll view never presses the button the
// finger started on); it still hears exit when the pointer leaves it.
// With touch (the default) a press brings enter then down, a release brings up then exit, and
// the pointer hovers nothing while lifted. Every finger is a pointer of its own, with its own
// hover, press and drag; pointer 0 is the primary touch. A handler that throws is logged with its
// object's name and the other handlers still run.
#include <glm/glm.hpp>

namespace engine {

class GameObject;

/// How far (screen pixels) a held pointer moves before a drag begins.
inline constexpr float kDragThreshold = 10.0f;

struct PointerEventData {
    glm::vec2 position{0.0f};       // screen pixels, origin bottom left
    glm::vec2 pressPosition{0.0f};  // where the current press began
    glm::vec2 delta{0.0f};          // the move since the last event of this pointer
    int pointerId = 0;
    GameObject* hit = nullptr;           // the topmost element under the pointer, or none
    GameObject* pointerPress = nullptr;  // the object that took the press, or none
    bool pressed = false;
    bool dragging = false;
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

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
    /// A handler that refuses (a view that cannot scroll now) is passed over, and its press stays.
    virtual bool AcceptsDrag() const { return true; }
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace engine
