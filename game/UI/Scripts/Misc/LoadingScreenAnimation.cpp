/*
 * Steps through the sprite names in a loop, timed by _capacitor.
 */
#include "game/UI/Scripts/Misc/LoadingScreenAnimation.h"

#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(LoadingScreenAnimation)

void LoadingScreenAnimation::Update() {
    _capacitor += engine::Time::unscaledDeltaTime();
    if (_capacitor <= _speed || frames.empty()) return;
    // Subtracting keeps the remainder: 0.180 leaves 0.013 towards the next step, which holds the
    // average pace.
    _capacitor -= _speed;
    _index = (_index + 1) % static_cast<int>(frames.size());
    if (image) image->setSprite(frames[static_cast<std::size_t>(_index)]);
}

}  // namespace game
