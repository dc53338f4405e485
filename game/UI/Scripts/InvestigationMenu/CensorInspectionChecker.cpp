/*
 * Deactivates its own object in Start, so the object may be left active in the layout.
 */
#include "game/UI/Scripts/InvestigationMenu/CensorInspectionChecker.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(CensorInspectionChecker)

void CensorInspectionChecker::Start() { gameObject()->SetActive(false); }

}  // namespace game
