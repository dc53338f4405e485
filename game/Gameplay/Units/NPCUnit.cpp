#include "game/Gameplay/Units/NPCUnit.h"

#include "engine/core/RunStatics.h"
#include "engine/data/TypeRegistry.h"
#include "game/Dialogue/DialogueCharacter.h"
#include "game/Interaction/InteractObject.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(NPCUnit)

SavableRegistry<NPCUnitData> NPCUnit::savableNPCs;

CASEBOOK_RESET_EACH_RUN([] { NPCUnit::savableNPCs.Clear(); })

void NPCUnit::Describe(engine::Fields<NPCUnit>& f) {
    f.Inherit<MovingUnit>();
    f("interact", &NPCUnit::interact);
    f("dialogueCharacter", &NPCUnit::dialogueCharacter);
    f("PlayerWalkPosition", &NPCUnit::PlayerWalkPosition);
}

void NPCUnit::SetDirectionForConversation(FacingDirection direction) {
    SetFacingDirection(direction);
    SetLastFacingDirection(direction);
}

}  // namespace game
