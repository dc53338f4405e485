#pragma once
#include <string>
#include <vector>

namespace game {

/// The saved naming state of one character.
class SuspectCharacter {
public:
    SuspectCharacter() = default;
    SuspectCharacter(std::string first, std::string last);

    SuspectCharacter Copy() const { return *this; }

    bool isMet = false;
    std::string firstName;  // asset name of the first-name word in the slot; "" none
    std::string lastName;
    std::vector<bool> foundsAttributes = std::vector<bool>(3, false);
};

}  // namespace game
