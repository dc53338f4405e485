#pragma once
#include <string>

#include "game/Saving/BaseUnitData.h"

namespace game {

/// A character's saved state in an area: its position and the conversation it offers.
class NPCUnitData : public BaseUnitData {
public:
    NPCUnitData() = default;
    NPCUnitData(const glm::vec3& position, std::string conversation)
        : BaseUnitData(position), Conversation(std::move(conversation)) {}

    std::string Conversation;  // "" when it offers none

    bool operator==(const NPCUnitData&) const = default;
};

}  // namespace game
