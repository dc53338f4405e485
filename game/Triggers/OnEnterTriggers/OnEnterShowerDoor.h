#pragma once
// OnEnterShowerDoor: a shower door that swings open when the detective comes near and stays open.
// Coming from the front (IsForward) it swings away and its collider goes off; the door drawn for
// the other side is hidden either way.
#include <glm/glm.hpp>

#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"
#include "engine/physics/BoxCollider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

class OnEnterShowerDoor : public OnEnterTrigger {
public:
    engine::Transform* door = nullptr;
    engine::BoxCollider* doorCollider = nullptr;
    bool IsForward = true;
    engine::GameObject* otherSideDoor = nullptr;
    static void Describe(engine::Fields<OnEnterShowerDoor>& f) {
        f.Inherit<OnEnterTrigger>();
        f("door", &OnEnterShowerDoor::door);
        f("doorCollider", &OnEnterShowerDoor::doorCollider);
        f("IsForward", &OnEnterShowerDoor::IsForward);
        f("otherSideDoor", &OnEnterShowerDoor::otherSideDoor);
    }

protected:
    bool OnEnter() override;

private:
    engine::Tween _openSequence;
};

}  // namespace game
