#pragma once
#include <string>
#include <vector>

#include "engine/data/Fields.h"

namespace game {

/// A language's word order for one deduction sentence: per blank, the index of the word form.
class AlternativeSpellingData {
public:
    std::string NameKey;
    std::vector<int> AlternativeSpellings;

    static void Describe(engine::Fields<AlternativeSpellingData>& f);
};

}  // namespace game
