#pragma once
// NPCUnit: a character of the area. It carries its talk object, its character record and the
// point the detective walks to when the character is tapped, and it turns to face whoever talks
// to it. Walking a path, it may stop at a path point now and then (PauseOnPathChance) for a
// random 1 to 2 s of real time.
//
// Its position and the conversation it offers are kept per area: every character registers under
// its object name when created; a second one of the same name is logged and neither saved nor
// restored. A character restored from a snapshot keeps the restored conversation unless its
// conversation changer picks another.
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/Gameplay/Units/MovingUnit.h"
#include "game/InstanceAreas/ISavable.h"
#include "game/InstanceAreas/SavableRegistry.h"
#include "game/Saving/NPCUnitData.h"

namespace game {

class ChangeConversationOnStart;
class DialogueCharacter;
class InteractObject;

class NPCUnit : public MovingUnit, public ISavable<NPCUnitData> {
public:
    static SavableRegistry<NPCUnitData> savableNPCs;

    InteractObject* interact = nullptr;
    ChangeConversationOnStart* conversationChanger = nullptr;
    DialogueCharacter* dialogueCharacter = nullptr;
    float PauseOnPathChance = 0.0f;
    float PausePathTimeMin = 1.0f;
    float PausePathTimeMax = 2.0f;
    /// Where the detective walks when the character is tapped.
    engine::Transform* PlayerWalkPosition = nullptr;

    static void Describe(engine::Fields<NPCUnit>& f);

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    NPCUnitData Save() override;
    void Load(const NPCUnitData& data) override;

    void SetDirectionForConversation(FacingDirection direction);
    /// At each path point reached: perhaps hold the path for a while.
    void PausePath();

    bool loaded() const { return _loaded; }

private:
    bool _loaded = false;
    engine::Tween _pausePathTween;
};

}  // namespace game
