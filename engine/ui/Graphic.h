#pragma once
// Graphic: the base of what a UI element draws (images, rich-text labels). It carries the tint
// colour, whether the element is a pointer target (raycastTarget) and whether a parent mask clips
// it (maskable). Only active, enabled graphics are drawn and hit. A graphic on an object without
// a RectTransform gives the object one when it wakes.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {

class Canvas;
class DrawList;
class RectTransform;
struct UiElement;

class Graphic : public Behaviour {
public:
    static constexpr ComponentKind kKind = ComponentKind::Graphic;
    using KindFamily = Graphic;
    Graphic() { AddKind(kKind); }

    static void Describe(Fields<Graphic>& f);

    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool value) { raycastTarget_ = value; }
    bool maskable() const { return maskable_; }
    void setMaskable(bool value) { maskable_ = value; }

    RectTransform* rectTransform() const;
    /// The canvas the graphic is drawn on (its nearest), or none.
    Canvas* canvas() const;

    /// Appends what the element shows; `element` holds its screen corners, alpha and clip.
    virtual void AppendDraw(DrawList& list, const UiElement& element) const = 0;

    void Awake() override;

protected:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    bool maskable_ = true;
};

}  // namespace engine
