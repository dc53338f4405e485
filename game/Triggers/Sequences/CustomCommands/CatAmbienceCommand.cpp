/*
 * Passes the same On value to the audio service from both entry points, so run and skip end alike.
 */
#include "game/Triggers/Sequences/CustomCommands/CatAmbienceCommand.h"

#include "engine/data/TypeRegistry.h"
#include "game/Audio/AudioService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(CatAmbienceCommand)

void CatAmbienceCommand::Execute() { AudioService::SetCatAmbience(On); }

void CatAmbienceCommand::FinishEarly() { AudioService::SetCatAmbience(On); }

}  // namespace game
