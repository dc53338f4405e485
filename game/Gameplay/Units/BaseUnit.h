#pragma once
// BaseUnit: the base of every unit (the detective, the characters, the follower, pushable props).
// It takes the gameplay action hooks. The dialogue anchor and the savable pair join this class
// with the unit movement proper.
#include "game/InputSystemPlus/Base/GameplayInput.h"

namespace game {

class BaseUnit : public GameplayInput {};

}  // namespace game
