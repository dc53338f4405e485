/*
 * Sets the volume's vignette intensity once, at start, from the display's size.
 */
#include "game/Gameplay/Camera/CameraVignette.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/Display.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(CameraVignette)

void CameraVignette::Awake() {
    if (!volume) volume = GetComponent<engine::PostProcessVolume>();
}

void CameraVignette::Start() {
    if (volume) volume->vignette.intensity.value = IntensityFor(engine::Display::width(), engine::Display::height());
}

float CameraVignette::IntensityFor(float screenWidth, float screenHeight) {
    // At 3540 by 1000 the aspect is 3.54, twice 1.77, so the result is 0.1225.
    return 0.245f / ((screenWidth / screenHeight) / 1.77f);
}

}  // namespace game
