/*
 * Turns the screen size and the scaler settings into one scale factor and writes it, with the
 * matching size, into the root's RectTransform. RefreshRect does the writing and leaves
 * world-space and nested canvases alone, so their transforms stay as set. Enabling stamps a serial
 * and registers the canvas with UiSystem, and disabling takes it out again.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Display.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

CASEBOOK_REGISTER_COMPONENT(Canvas)

void Canvas::Describe(Fields<Canvas>& f) {
    f("renderMode", &Canvas::renderMode);
    f("sortingOrder", &Canvas::sortingOrder);
    f("scaleMode", &Canvas::scaleMode);
    f("referenceResolution", &Canvas::referenceResolution);
    f("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    f("constantScaleFactor", &Canvas::constantScaleFactor);
}

float Canvas::scaleFactor() const {
    if (renderMode == CanvasRenderMode::WorldSpace) return 1.0f;
    // A factor of zero or less becomes 1, because RefreshRect divides the screen size by the
    // result.
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return constantScaleFactor > 0.0f ? constantScaleFactor : 1.0f;
    const glm::vec2 screen(Display::size());
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
        return 1.0f;
    const float match = glm::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    // Blending logarithms makes doubling and halving weigh the same. A 3840x1080 screen against
    // 1920x1080 gives logs 1 and 0, so a match of 0.5 yields 2^0.5, about 1.41, where averaging
    // the ratios would give 1.5.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

RectTransform* Canvas::rectTransform() const { return transform()->As<RectTransform>(); }

bool Canvas::IsRootCanvas() const {
    // The walk starts at the parent, so the object's own Canvas does not count against it.
    for (const GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::RefreshRect() {
    if (renderMode != CanvasRenderMode::ScreenSpaceOverlay || !IsRootCanvas()) return;
    RectTransform* rect = rectTransform();
    if (!rect) return;
    const float scale = scaleFactor();
    const glm::vec2 screen(Display::size());
    const glm::vec2 size = screen / scale;
    // Each setter runs only when its value differs, so a pass with nothing changed writes nothing
    // to the transform.
    if (rect->localScale() != glm::vec3(scale, scale, 1.0f)) rect->setLocalScale({scale, scale, 1.0f});
    if (rect->localRotation() != glm::quat(1, 0, 0, 0)) rect->setLocalRotation(glm::quat(1, 0, 0, 0));
    if (rect->anchorMin() != glm::vec2(0.0f) || rect->anchorMax() != glm::vec2(0.0f)) rect->setAnchors({0, 0}, {0, 0});
    if (rect->pivot() != glm::vec2(0.5f)) rect->setPivot(glm::vec2(0.5f));
    if (rect->sizeDelta() != size) rect->setSizeDelta(size);
    // With both anchors at the corner and a central pivot, half the screen size puts the
    // rectangle's bottom left at the origin.
    if (rect->anchoredPosition() != screen * 0.5f) rect->setAnchoredPosition(screen * 0.5f);
    const glm::vec3 p = rect->localPosition();
    if (gameObject()->parent() == nullptr && p != glm::vec3(screen * 0.5f, 0.0f)) rect->setLocalPosition({screen * 0.5f, 0.0f});
}

void Canvas::Awake() {
    if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
    RefreshRect();
}

void Canvas::OnEnable() {
    static unsigned long long serial = 0;
    // Counting starts at 1, so 0 means never enabled. Enabling again takes a new number, which
    // moves the canvas behind others of equal sortingOrder.
    enableSerial_ = ++serial;
    Engine::Current().Get<UiSystem>().RegisterCanvas(this);
}

void Canvas::OnDisable() {
    // There may be no current engine at this point, and then there is nothing to unregister from.
    if (Engine* engine = Engine::TryCurrent()) engine->Get<UiSystem>().UnregisterCanvas(this);
}

}  // namespace engine
