/*
 * Turns the player relative to the follower as turnAway says; without a player nothing happens.
 */
#include "game/Triggers/Sequences/CustomCommands/TurnToCroc.h"

#include "engine/data/TypeRegistry.h"
#include "game/Gameplay/Units/PlayerUnit.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(TurnToCroc)

void TurnToCroc::Execute() {
    if (PlayerUnit* player = PlayerUnit::Instance.get()) player->TurnToFaceFollower(turnAway);
}

}  // namespace game
