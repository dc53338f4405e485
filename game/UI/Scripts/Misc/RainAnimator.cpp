#include "game/UI/Scripts/Misc/RainAnimator.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/Utility/TimeService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(RainAnimator)

void RainAnimator::Describe(engine::Fields<RainAnimator>& f) {
    f("image", &RainAnimator::image);
    f("rainSprites", &RainAnimator::rainSprites);
    f("_frameMax", &RainAnimator::_frameMax);
}

void RainAnimator::Update() {
    // Without pictures there is nothing to flip (and no count to wrap the counter by).
    if (rainSprites.empty()) return;
    _frameTime += TimeService::DeltaTime();
    if (_frameTime < _frameMax) return;
    _frameTime -= _frameMax;
    _frameCounter = (_frameCounter + 1) % static_cast<int>(rainSprites.size());
    if (image) image->setSprite(rainSprites[_frameCounter]);
}

}  // namespace game
