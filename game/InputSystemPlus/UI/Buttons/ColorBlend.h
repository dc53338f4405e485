#pragma once
// ColorBlend: the colour change the menu buttons share: a value from 0 to 1 over `duration`
// seconds that blends a graphic linearly from `from` to `target`, the value clamped to 0..1 (eases that overshoot never carry the colour past either
// end). The tween starts on scaled time with the default ease and stops with the graphic's
// object; callers choose the time base and what happens to a blend still running.
#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace engine {
class Graphic;
}

namespace game {

engine::Tween BlendColor(engine::Graphic& graphic, const engine::Color& from, const engine::Color& target, float duration);
/// From the colour the graphic shows now.
engine::Tween BlendColor(engine::Graphic& graphic, const engine::Color& target, float duration);

}  // namespace game
