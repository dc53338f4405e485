#pragma once
// Room: one rectangle of an area on the ground plane with its own camera size. Dimensions are
// (x, y, width, height) where x and y are the room's centre in world x and world z.
#include <string>

#include <glm/glm.hpp>

#include "engine/data/Fields.h"

namespace game {

struct Room {
    Room() = default;
    Room(std::string id, const glm::vec4& dimensions, int cameraSize)
        : ID(std::move(id)), Dimensions(dimensions), CameraSize(static_cast<float>(cameraSize)) {}

    std::string ID;
    glm::vec4 Dimensions{0.0f};
    float CameraSize = 20.0f;

    glm::vec2 Centre() const { return {Dimensions.x, Dimensions.y}; }
    float Width() const { return Dimensions.z; }
    float Height() const { return Dimensions.w; }
    /// The ground point (x, z) lies inside the rectangle, its edges included.
    bool Contains(float x, float z) const {
        return x >= Dimensions.x - Width() / 2 && x <= Dimensions.x + Width() / 2 && z >= Dimensions.y - Height() / 2 &&
               z <= Dimensions.y + Height() / 2;
    }

    static void Describe(engine::Fields<Room>& f) {
        f("ID", &Room::ID);
        f("Dimensions", &Room::Dimensions);
        f("CameraSize", &Room::CameraSize);
    }
};

}  // namespace game
