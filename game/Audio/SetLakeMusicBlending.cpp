/*
 * Inverts the distance share: at a quarter of the full distance the lake music gets 0.75.
 */
#include "game/Audio/SetLakeMusicBlending.h"

#include "engine/data/TypeRegistry.h"
#include "game/Audio/AudioService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SetLakeMusicBlending)

void SetLakeMusicBlending::Send(float share) const { AudioService::SetLakeMusicBlending(1.0f - share); }

}  // namespace game
