/*
 * Passes the distance share on unchanged as the outdoor ambience blend.
 */
#include "game/Audio/OutsideAudioBlender.h"

#include "engine/data/TypeRegistry.h"
#include "game/Audio/AudioService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(OutsideAudioBlender)

void OutsideAudioBlender::Send(float share) const { AudioService::SetOutsideBlending(share); }

}  // namespace game
