#pragma once
// BaseUnit: the base of every unit (the detective, the characters, the follower, pushable props).
// It takes the gameplay action hooks, carries the anchor that speech bubbles and emotions attach
// to, and saves its local position. The kinds of unit that are saved in an area snapshot keep
// their own records and call Load here first.
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "game/InputSystemPlus/Base/GameplayInput.h"
#include "game/Saving/BaseUnitData.h"

namespace game {

class BaseUnit : public GameplayInput {
public:
    static void Describe(engine::Fields<BaseUnit>& f) { f("dialogueAnchor", &BaseUnit::dialogueAnchor); }

    engine::Transform* dialogueAnchor = nullptr;

    BaseUnitData Save() const { return BaseUnitData(transform()->localPosition()); }
    void Load(const BaseUnitData& data) { transform()->setLocalPosition(data.Position); }
};

}  // namespace game
