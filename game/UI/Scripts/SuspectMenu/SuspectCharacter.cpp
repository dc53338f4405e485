/*
 * Builds a character record from two names, moving the by-value strings into place.
 */
#include "game/UI/Scripts/SuspectMenu/SuspectCharacter.h"

#include <utility>

namespace game {

SuspectCharacter::SuspectCharacter(std::string first, std::string last)
    : firstName(std::move(first)), lastName(std::move(last)) {}

}  // namespace game
