/*
 * Raises or lowers an area's exclamation mark when enabled, joining MapArea's visited test with
 * the predicates of MapMarks.
 */
#include "game/UI/Scripts/PlayerMenu/Map/MapAreaCheck.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/Record.h"
#include "engine/data/TypeRegistry.h"
#include "game/UI/Scripts/PlayerMenu/Map/MapArea.h"
#include "game/UI/Scripts/PlayerMenu/Map/MapMarks.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MapAreaCheck)

void MapAreaCheck::Describe(engine::Fields<MapAreaCheck>& f) {
    f("area", &MapAreaCheck::area);
    f("inspections", &MapAreaCheck::inspections);
    f("exclaimation", &MapAreaCheck::exclaimation);
    f("conversations", &MapAreaCheck::conversations);
}

void MapAreaCheck::OnEnable() {
    // A missing MapArea is caught here, a MapArea without an InstanceArea by IsVisited; both count
    // as unvisited.
    const bool visited = area && MapArea::IsVisited(area->area);
    if (exclaimation) exclaimation->SetActive(visited && SomethingLeftToDo());
}

bool MapAreaCheck::SomethingLeftToDo() const {
    // An empty list gives no reason, and the conversations are looked at only when no inspection
    // is left.
    return std::any_of(inspections.begin(), inspections.end(), MapMarks::IsInspectionLeft) ||
           std::any_of(conversations.begin(), conversations.end(), MapMarks::IsConversationUnplayed);
}

}  // namespace game
