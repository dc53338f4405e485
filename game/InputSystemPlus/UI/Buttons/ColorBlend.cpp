/*
 * Builds the colour tween; the shorter overload reads the graphic's present colour once and
 * forwards it as the start.
 */
#include "game/InputSystemPlus/UI/Buttons/ColorBlend.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace game {

engine::Tween BlendColor(engine::Graphic& graphic, const engine::Color& from, const engine::Color& target, float duration) {
    engine::Graphic* blended = &graphic;
    return engine::Tweens::Value(0.0f, 1.0f, duration,
                                 [blended, from, target](float t) {
                                     // An overshooting value of 1.1 is cut to 1.0. Both colours
                                     // are captured by value, but the graphic by pointer, which is
                                     // why the tween is linked to it.
                                     blended->setColor(engine::Color::Lerp(from, target, std::clamp(t, 0.0f, 1.0f)));
                                 })
        .SetLink(blended);
}

engine::Tween BlendColor(engine::Graphic& graphic, const engine::Color& target, float duration) {
    return BlendColor(graphic, graphic.color(), target, duration);
}

}  // namespace game
