#pragma once
// ItemGroup: the catalogue items of one resource sub-folder of "Items", by asset name. The first
// record of a name wins; a later one is logged and skipped.
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/data/ResourceDatabase.h"
#include "game/Utility/DebugService.h"

namespace game {

template <class Item>
class ItemGroup {
public:
    ItemGroup() = default;
    explicit ItemGroup(const std::string& itemFolder) {
        for (Item* item : engine::Resources::LoadAll<Item>("Items/" + itemFolder)) {
            if (items.contains(item->assetName())) {
                DebugService::Log("already have item with name: " + item->assetName());
                continue;
            }
            items.emplace(item->assetName(), item);
        }
    }

    engine::OrderedMap<std::string, Item*> items;  // in load order
};

}  // namespace game
