/*
 * Binds the record's two fields to the names NameKey and AlternativeSpellings.
 */
#include "game/Utility/AlternativeSpellingData.h"

namespace game {

void AlternativeSpellingData::Describe(engine::Fields<AlternativeSpellingData>& f) {
    f("NameKey", &AlternativeSpellingData::NameKey);
    f("AlternativeSpellings", &AlternativeSpellingData::AlternativeSpellings);
}

}  // namespace game
