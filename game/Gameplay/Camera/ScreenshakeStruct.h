#pragma once
// ScreenshakeStruct: a damped swing of the camera. The offset at time t is amplitude × d ×
// sin(t × period × π + offset × π) across and the same with cos in depth, where d is 1 until
// dampenOffset and dampen ^ (dampenOffset - t) after it.
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/data/Fields.h"

namespace game {

struct ScreenshakeStruct {
    float time = 0.5f;
    float period = 15.0f;
    float offset = 0.0f;
    float dampen = 21.62f;
    float dampenOffset = 0.35f;
    float amplitude = 0.08f;

    float Evaluate(float t) const { return amplitude * Damping(t) * std::sin(Phase(t)); }
    float EvaluateCos(float t) const { return amplitude * Damping(t) * std::cos(Phase(t)); }

    static void Describe(engine::Fields<ScreenshakeStruct>& f) {
        f("time", &ScreenshakeStruct::time);
        f("period", &ScreenshakeStruct::period);
        f("offset", &ScreenshakeStruct::offset);
        f("dampen", &ScreenshakeStruct::dampen);
        f("dampenOffset", &ScreenshakeStruct::dampenOffset);
        f("amplitude", &ScreenshakeStruct::amplitude);
    }

private:
    float Phase(float t) const { return t * period * glm::pi<float>() + offset * glm::pi<float>(); }
    float Damping(float t) const { return t > dampenOffset ? std::pow(dampen, dampenOffset - t) : 1.0f; }
};

}  // namespace game
