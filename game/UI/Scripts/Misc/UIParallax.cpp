/*
 * Records its transform's position and the main camera once, when it starts, and offers its two
 * parallax settings to the data loader.
 */
#include "game/UI/Scripts/Misc/UIParallax.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(UIParallax)

void UIParallax::Describe(engine::Fields<UIParallax>& f) {
    f("parallaxStrength", &UIParallax::parallaxStrength);
    f("parallaxClamp", &UIParallax::parallaxClamp);
}

void UIParallax::Start() {
    _startPosition = transform()->position();
    _cam = engine::Camera::main();
}

}  // namespace game
