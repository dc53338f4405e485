#pragma once
// NPCUnit: a character of the area. It carries its talk object, its character record and the
// point the detective walks to when the character is tapped, and it turns to face whoever talks
// to it. The registry of the characters of the loaded scenes, by object name, feeds the area
// snapshot; the characters' own walking, saving and loading join this class with the characters
// in the world.
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "game/Gameplay/Units/MovingUnit.h"
#include "game/InstanceAreas/SavableRegistry.h"
#include "game/Saving/NPCUnitData.h"

namespace game {

class DialogueCharacter;
class InteractObject;

class NPCUnit : public MovingUnit {
public:
    static SavableRegistry<NPCUnitData> savableNPCs;

    InteractObject* interact = nullptr;
    DialogueCharacter* dialogueCharacter = nullptr;
    /// Where the detective walks when the character is tapped.
    engine::Transform* PlayerWalkPosition = nullptr;

    static void Describe(engine::Fields<NPCUnit>& f);

    void SetDirectionForConversation(FacingDirection direction);
};

}  // namespace game
