/*
 * Registers the component and has Awake put it forward as the shared Instance through
 * ClaimInstance.
 */
#include "game/Platforms/AnalyticsService.h"

#include "engine/data/TypeRegistry.h"
#include "game/Utility/ServiceSingleton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(AnalyticsService)

engine::Ref<AnalyticsService> AnalyticsService::Instance;

void AnalyticsService::Awake() { ClaimInstance(Instance, this); }

}  // namespace game
