#pragma once
// Mask: clips the subtree below its object to its object's rectangle. Maskable graphics below it
// are drawn only inside (nested masks intersect), and the pointer hits nothing below it outside
// the rectangle, maskable or not. showMaskGraphic false hides the mask's own graphic while it
// still clips. A disabled mask clips nothing. Drawing clips to the screen-aligned bounds of a
// turned mask; hit tests use its true outline.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {

class Mask : public Behaviour {
public:
    static constexpr ComponentKind kKind = ComponentKind::Mask;
    using KindFamily = Mask;
    Mask() { AddKind(kKind); }

    static void Describe(Fields<Mask>& f);
    bool showMaskGraphic = true;
};

}  // namespace engine
