#pragma once
// RainAnimator: a flip-book of rain pictures shown on an image, one picture every `_frameMax`
// seconds of game time, round and round.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {
class Image;
}

namespace game {

class RainAnimator : public engine::Behaviour {
public:
    static constexpr float kDefaultFrameSeconds = 0.0833f;

    engine::Image* image = nullptr;
    std::vector<std::string> rainSprites;
    float _frameMax = kDefaultFrameSeconds;

    static void Describe(engine::Fields<RainAnimator>& f);

    void Update() override;

private:
    float _frameTime = 0.0f;
    int _frameCounter = 0;
};

}  // namespace game
