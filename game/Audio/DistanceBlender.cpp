/*
 * Turns the detective's distance into a 0..1 share that a derived class sends on. The full
 * distance is measured once in Start, so moving the zero point later does not change the scale.
 */
#include "game/Audio/DistanceBlender.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/Gameplay/Units/PlayerUnit.h"

namespace game {

void DistanceBlender::Describe(engine::Fields<DistanceBlender>& f) { f("zeroTransform", &DistanceBlender::zeroTransform); }

void DistanceBlender::Start() {
    if (zeroTransform) totalDistance = glm::length(zeroTransform->position() - transform()->position());
    // An unset zero point leaves the distance at 0 and is reported here too.
    if (totalDistance <= 0.0f) engine::Log::Error(name() + ": the zero point must lie away from the blender");
}

void DistanceBlender::Update() {
    const PlayerUnit* detective = PlayerUnit::Instance.get();
    if (!detective || totalDistance <= 0.0f) return;
    const float distance = glm::length(detective->transform()->position() - transform()->position());
    // With a full distance of 20, a detective 5 away sends 0.25 and one 30 away sends 1.
    Send(std::clamp(distance / totalDistance, 0.0f, 1.0f));
}

}  // namespace game
