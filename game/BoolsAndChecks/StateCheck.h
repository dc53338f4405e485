#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "engine/data/Fields.h"
#include "engine/data/Record.h"

namespace game {

/// A condition asset. Those in the resource folder "Checks" can also be evaluated by asset name
/// through BoolService::CheckCondition. Every evaluation is made afresh; nothing is cached.
class StateCheck : public engine::Record {
public:
    enum class StateOperation { LessThan = 0, Equal = 1, GreaterThan = 2 };

    virtual bool Output() const = 0;

    /// `first < second`, `first == second` or `first > second`; false for any other operation value.
    static bool CalculateOperation(StateOperation operation, int first, int second);
};

}  // namespace game

template <>
struct engine::EnumNames<game::StateCheck::StateOperation> {
    using Op = game::StateCheck::StateOperation;
    static constexpr std::array<std::pair<std::string_view, Op>, 3> names{
        {{"LessThan", Op::LessThan}, {"Equal", Op::Equal}, {"GreaterThan", Op::GreaterThan}}};
};
