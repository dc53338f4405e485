#pragma once
// PropTween: the one move every swinging prop volume makes: stop the prop's running animation
// where it stands (no completion) and turn the prop from there to a local rotation.
#include <glm/glm.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace game {

class PropTween {
public:
    /// Kills `running` and replaces it by a turn of `prop` to `degrees` in `seconds`; nothing
    /// without a prop.
    static void TurnTo(engine::Tween& running, engine::Transform* prop, const glm::vec3& degrees, float seconds,
                       engine::Ease ease);
};

}  // namespace game
