#pragma once
// OnEnterFridgeDoor: a fridge, toilet or cupboard door that swings open (out-back) as the
// detective comes near and shut (in-back) as it leaves, from wherever it stands. Its collider, if
// it has one, is off while the door turns, so it never shoves the detective.
#include <glm/glm.hpp>

#include "engine/data/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"
#include "engine/physics/BoxCollider.h"
#include "engine/core/Transform.h"

namespace game {

class OnEnterFridgeDoor : public OnEnterTrigger {
public:
    engine::Transform* door = nullptr;
    bool IsToiletDoor = false;
    engine::BoxCollider* doorCollider = nullptr;
    static void Describe(engine::Fields<OnEnterFridgeDoor>& f) {
        f.Inherit<OnEnterTrigger>();
        f("door", &OnEnterFridgeDoor::door);
        f("IsToiletDoor", &OnEnterFridgeDoor::IsToiletDoor);
        f("doorCollider", &OnEnterFridgeDoor::doorCollider);
    }

protected:
    bool OnEnter() override;
    void OnExit() override;

private:
    void Swing(const glm::vec3& degrees, engine::Ease ease);

    engine::Tween _openTween;
};

}  // namespace game
