#pragma once
// MoveCamera: one point of a scripted camera path: where the camera travels (its target's
// position), how long the travel takes and with which ease, how long it holds there (a negative
// hold lasts until the path is ended from outside) and the camera size at that point.
#include <array>
#include <string_view>
#include <utility>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/data/Fields.h"

namespace game {

struct MoveCamera {
    enum class CameraEase { Linear = 0, OutSine = 1, InSine = 2 };

    glm::vec3 Position{0.0f};
    engine::Transform* Target = nullptr;
    float TravelTime = 0.0f;
    float HoldTime = 0.0f;
    CameraEase TravelEase = CameraEase::Linear;
    float Height = 20.0f;

    static void Describe(engine::Fields<MoveCamera>& f) {
        f("Position", &MoveCamera::Position);
        f("Target", &MoveCamera::Target);
        f("TravelTime", &MoveCamera::TravelTime);
        f("HoldTime", &MoveCamera::HoldTime);
        f("TravelEase", &MoveCamera::TravelEase);
        f("Height", &MoveCamera::Height);
    }
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::MoveCamera::CameraEase> {
    using E = game::MoveCamera::CameraEase;
    static constexpr std::array<std::pair<std::string_view, E>, 3> names{
        {{"Linear", E::Linear}, {"OutSine", E::OutSine}, {"InSine", E::InSine}}};
};
}  // namespace engine
