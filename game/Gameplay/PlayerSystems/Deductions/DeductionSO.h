#pragma once
#include <string>

#include "engine/data/Fields.h"
#include "engine/data/Record.h"

namespace game {

/// A deduction sentence with blanks, identified by its asset name.
class DeductionSO : public engine::Record {
public:
    std::string NameKey;  // localisation key of the title
    std::string TextKey;  // localisation key of the sentence with its "%BLANK" markers

    static void Describe(engine::Fields<DeductionSO>& f);
};

}  // namespace game
