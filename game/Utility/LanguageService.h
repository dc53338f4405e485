#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "game/Utility/LanguageData.h"

namespace game {

/// The authored list of language records, held by MainService; consumers find the record whose
/// NameKey is the current language and use the English data when there is none.
class LanguageService : public engine::Behaviour {
public:
    std::vector<LanguageData*> Languages;

    /// The record of that language, or none.
    LanguageData* Find(const std::string& nameKey) const;
    /// The current language's replacement for the picture named `pictureName`: none in English,
    /// for a language without data or when its data has no picture of that name.
    static const InspectionImageData* CurrentLanguageImage(const std::string& pictureName);

    static void Describe(engine::Fields<LanguageService>& f);
};

}  // namespace game
