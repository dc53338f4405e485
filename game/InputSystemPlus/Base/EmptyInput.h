#pragma once
// EmptyInput: input of the "Empty" map, which has no actions; kept for completeness of the
// library, no component of the game uses it.
#include "game/InputSystemPlus/Base/BaseInput.h"

namespace game {

class EmptyInput : public BaseInput {};

}  // namespace game
