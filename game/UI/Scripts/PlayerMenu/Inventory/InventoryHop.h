#pragma once
// The hop of an inventory entry's picture when the pointer enters it: up 3 and back, 0.05 s each
// way on real time; a hop still running is finished first.
#include "engine/tween/Sequence.h"

namespace engine {
class RectTransform;
}

namespace game {

void HopPicture(engine::Sequence& hop, engine::RectTransform* picture);

}  // namespace game
