#pragma once
#include <string>

namespace game {

/// A start section guarded by a condition; a passing check overrides the resume point.
struct StartSectionCheck {
    std::string startSection;
    std::string StateCheck;  // condition name
};

}  // namespace game
