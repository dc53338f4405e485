/*
 * Passes messages to the engine's development log through a static call that needs no instance,
 * while Awake claims the shared Instance.
 */
#include "game/Utility/DebugService.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "game/Utility/ServiceSingleton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DebugService)

engine::Ref<DebugService> DebugService::Instance;

void DebugService::Awake() { ClaimInstance(Instance, this); }

void DebugService::Log(const std::string& message) { engine::Log::Dev(message); }

}  // namespace game
