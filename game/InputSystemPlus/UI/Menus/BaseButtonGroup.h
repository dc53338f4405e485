#pragma once
// BaseButtonGroup: one row of a grid menu, its buttons left to right. An empty slot (none) is a
// cell no navigation or press can reach.
#include <vector>

#include "engine/data/Fields.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"

namespace game {

struct BaseButtonGroup {
    std::vector<BaseButton*> items;

    static void Describe(engine::Fields<BaseButtonGroup>& f) { f("items", &BaseButtonGroup::items); }
};

}  // namespace game
