/*
 * Draws a map area as known or unknown at the moment it is enabled. Nothing here listens for later
 * changes, so a newly visited area changes only at the next enable.
 */
#include "game/UI/Scripts/PlayerMenu/Map/MapArea.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/InstanceAreas/InstanceArea.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Localization/LocalizableTMPText.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MapArea)

void MapArea::Describe(engine::Fields<MapArea>& f) {
    f("areaImage", &MapArea::areaImage);
    f("label", &MapArea::label);
    f("area", &MapArea::area);
    f("nameKey", &MapArea::nameKey);
    f("showSprite", &MapArea::showSprite);
    f("hiddenSprite", &MapArea::hiddenSprite);
}

bool MapArea::IsVisited(const InstanceArea* area) {
    if (!area) return false;
    // The current area is matched by pointer and needs no snapshot; the stored ones are looked up
    // by asset name.
    return InstanceService::CurrentInstance.get() == area || InstanceService::InstanceSaves.contains(area->assetName());
}

void MapArea::OnEnable() {
    const bool visited = IsVisited(area);
    if (label) label->setKey(visited ? nameKey : kUnknownKey);
    if (areaImage) areaImage->setSprite(visited ? showSprite : hiddenSprite);
}

}  // namespace game
