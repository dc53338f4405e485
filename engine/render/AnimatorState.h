#pragma once
// AnimatorState: one named pose of an Animator: where its object stands, how it is turned and
// scaled, and how long the move into the pose takes.
#include <string>

#include <glm/glm.hpp>

#include "engine/data/Fields.h"

namespace engine {

struct AnimatorState {
    std::string name;
    glm::vec3 localPosition{0.0f};
    glm::vec3 localEulerAngles{0.0f};
    glm::vec3 localScale{1.0f};
    float duration = 0.0f;

    static void Describe(Fields<AnimatorState>& f) {
        f("name", &AnimatorState::name);
        f("localPosition", &AnimatorState::localPosition);
        f("localEulerAngles", &AnimatorState::localEulerAngles);
        f("localScale", &AnimatorState::localScale);
        f("duration", &AnimatorState::duration);
    }
};

}  // namespace engine
