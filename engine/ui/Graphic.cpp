/*
 * Binds the fields that drawable UI components share, which derived types such as Image take over
 * through Inherit, and finds a graphic's rectangle and canvas from its object.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Describe(Fields<Graphic>& f) {
    f("color", &Graphic::color_);
    f("raycastTarget", &Graphic::raycastTarget_);
    f("maskable", &Graphic::maskable_);
}

RectTransform* Graphic::rectTransform() const { return transform()->As<RectTransform>(); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

void Graphic::Awake() {
    if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
}

}  // namespace engine
