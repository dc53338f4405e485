#pragma once
// LoadingScreenAnimation: the loading overlay's frame-by-frame animation. It advances on real
// time, so it runs while the game is paused during loading; at most one frame step per frame.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {
class Image;
}

namespace game {

class LoadingScreenAnimation : public engine::Behaviour {
public:
    engine::Image* image = nullptr;
    std::vector<std::string> frames;  // sprite names, in order
    float _speed = 0.167f;
    float _capacitor = 0.0f;
    int _index = 0;

    static void Describe(engine::Fields<LoadingScreenAnimation>& f) {
        f("image", &LoadingScreenAnimation::image);
        f("frames", &LoadingScreenAnimation::frames);
        f("_speed", &LoadingScreenAnimation::_speed);
    }

    void Update() override;
};

}  // namespace game
