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
    /// The items under "Items/" + itemFolder.
    explicit ItemGroup(const std::string& itemFolder) : ItemGroup(FromFolder("Items/" + itemFolder)) {}

    /// The items under any resource folder, sub-folders included, in load order.
    static ItemGroup FromFolder(const std::string& folder) {
        ItemGroup group;
        for (Item* item : engine::Resources::LoadAll<Item>(folder)) {
            if (group.items.contains(item->assetName())) {
                DebugService::Log("already have item with name: " + item->assetName());
                continue;
            }
            group.items.emplace(item->assetName(), item);
        }
        return group;
    }

    engine::OrderedMap<std::string, Item*> items;  // in load order
};

}  // namespace game
