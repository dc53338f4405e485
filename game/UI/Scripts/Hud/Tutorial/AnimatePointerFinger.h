#pragma once
// AnimatePointerFinger: a drawn hand that slides in, taps three times (each tap sends out a ring
// that grows and fades) and slides on, over and over in a 2.9 s loop on real time. Disabling it
// puts the hand and the rings back where they started.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class AnimatePointerFinger : public engine::Behaviour {
public:
    engine::RectTransform* rectTransform = nullptr;  // the hand
    std::string point;  // sprite names
    std::string tap;
    engine::Image* handImage = nullptr;
    engine::Image* ring1 = nullptr;
    engine::Image* ring2 = nullptr;
    engine::Image* ring3 = nullptr;

    static void Describe(engine::Fields<AnimatePointerFinger>& f);

    void OnEnable() override;
    void OnDisable() override;

private:
    void ResetRings() const;
    void ShowHand(const std::string& picture) const;
    void AddRing(engine::Image* ring, float at);

    engine::Sequence _animateSequence;
    glm::vec2 _startPosition{0.0f};
};

}  // namespace game
