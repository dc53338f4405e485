/*
 * Does the integer comparison behind HasItemCheck.
 */
#include "game/BoolsAndChecks/StateCheck.h"

namespace game {

bool StateCheck::CalculateOperation(StateOperation operation, int first, int second) {
    switch (operation) {
        case StateOperation::LessThan: return first < second;
        case StateOperation::Equal: return first == second;
        case StateOperation::GreaterThan: return first > second;
    }
    // Reached only by a value outside the three, such as a cast 3.
    return false;
}

}  // namespace game
