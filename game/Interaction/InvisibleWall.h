#pragma once
// InvisibleWall: marks a box collider as an invisible wall, so that the level's editor draws it
// (in `color`) where the player sees nothing. The game itself does nothing with it.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

#include <glm/glm.hpp>
#include "engine/physics/BoxCollider.h"

namespace game {

class InvisibleWall : public engine::Behaviour {
public:
    struct Bounds {
        glm::vec3 center{0.0f};
        glm::vec3 size{1.0f};
        static void Describe(engine::Fields<Bounds>& f) {
            f("center", &Bounds::center);
            f("size", &Bounds::size);
        }
    };

    static void Describe(engine::Fields<InvisibleWall>& f) {
        f("boxCollider", &InvisibleWall::boxCollider);
        f("color", &InvisibleWall::color);
        f("bounds", &InvisibleWall::bounds);
    }

    engine::BoxCollider* boxCollider = nullptr;
    engine::Color color{0.2f, 0.2f, 1.0f, 0.5f};
    Bounds bounds;
};

}  // namespace game
