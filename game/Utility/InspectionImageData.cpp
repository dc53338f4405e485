/*
 * Binds the authored entry "Image" to the name string, not to the sprite pointer.
 */
#include "game/Utility/InspectionImageData.h"

namespace game {

void InspectionImageData::Describe(engine::Fields<InspectionImageData>& f) {
    f("Image", &InspectionImageData::imageName);
    f("ClueSpotPositions", &InspectionImageData::ClueSpotPositions);
}

}  // namespace game
