#pragma once
// DebugService: the development log. Log discards every message in this build (the engine's
// development log is silent unless a test listens).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"

namespace game {

class StateBool;
class StateCheck;

class DebugService : public engine::Behaviour {
public:
    static engine::Ref<DebugService> Instance;
    bool On = true;

    static void Describe(engine::Fields<DebugService>& f) { f("On", &DebugService::On); }

    void Awake() override;
    static void Log(const std::string& message);
};

}  // namespace game
