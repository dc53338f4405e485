#pragma once
// OnEnterLaptopOpen: a laptop whose lid opens as the detective comes near and closes as it
// leaves; the VIP tent's laptop faces the other way, so its lid opens the other way round.
#include <glm/glm.hpp>

#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"
#include "engine/core/Transform.h"

namespace game {

class OnEnterLaptopOpen : public OnEnterTrigger {
public:
    engine::Transform* door = nullptr;
    bool VIPRoom = false;
    static void Describe(engine::Fields<OnEnterLaptopOpen>& f) {
        f.Inherit<OnEnterTrigger>();
        f("door", &OnEnterLaptopOpen::door);
        f("VIPRoom", &OnEnterLaptopOpen::VIPRoom);
    }

protected:
    bool OnEnter() override;
    void OnExit() override;

private:
    engine::Tween _openTween;
};

}  // namespace game
