#pragma once
#include <vector>

#include "engine/data/Fields.h"

namespace game {

/// Blank positions (0-based, in reading order) whose correct words may stand among themselves in
/// any order.
struct AnswerGroup {
    std::vector<int> GroupedIndices;

    static void Describe(engine::Fields<AnswerGroup>& f) { f("GroupedIndices", &AnswerGroup::GroupedIndices); }
};

}  // namespace game
