#pragma once
// NoDragScrollRect: a scroll view that only the game moves (its menus scroll it to keep the
// selection in view); a finger dragging over it moves nothing.
#include "engine/ui/ScrollRect.h"

namespace game {

class NoDragScrollRect : public engine::ScrollRect {
public:
    static void Describe(engine::Fields<NoDragScrollRect>& f) { f.Inherit<engine::ScrollRect>(); }

protected:
    bool draggable() const override { return false; }
};

}  // namespace game
