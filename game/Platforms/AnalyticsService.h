#pragma once
// AnalyticsService: the analytics component of the services scene. It claims its instance like
// every service and sends nothing: the game never calls it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AnalyticsService : public engine::Behaviour {
public:
    static engine::Ref<AnalyticsService> Instance;
    void Awake() override;
};

}  // namespace game
