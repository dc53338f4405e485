#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/data/Fields.h"
#include "engine/ui/Sprite.h"

namespace game {

/// A translated inspection picture and the clue-spot positions that belong to it.
class InspectionImageData {
public:
    const engine::Sprite* Image = nullptr;  // its name identifies the picture it replaces
    std::vector<glm::vec2> ClueSpotPositions;

    /// Authored data names the picture; LanguageData resolves it once the record is read.
    std::string imageName;

    static void Describe(engine::Fields<InspectionImageData>& f);
};

}  // namespace game
