#pragma once
#include <string>

#include "engine/data/Fields.h"

namespace game {

/// One costume of a character: its pictures, by sprite name.
struct CharacterEmotions {
    std::string costumeId;
    std::string Normal;    // the cutscene portrait and the suspect page's picture
    std::string Detailed;  // the suspect page's enlarged picture
    engine::Json specialSprites;  // name to sprite; kept as authored, nothing shows them

    static void Describe(engine::Fields<CharacterEmotions>& f) {
        f("costumeId", &CharacterEmotions::costumeId);
        f("Normal", &CharacterEmotions::Normal);
        f("Detailed", &CharacterEmotions::Detailed);
        f("specialSprites", &CharacterEmotions::specialSprites);
    }
};

}  // namespace game
