#pragma once
// ChangeConversationOnStart: when the area starts, gives an interactable object the conversation
// of the first candidate whose condition is set and holds. A candidate without a condition is
// never chosen (unlike the commands, which treat a missing condition as passing), and with no
// candidate chosen the authored conversation stays.
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "game/Dialogue/InteractConversation.h"

namespace game {

class InteractObject;

class ChangeConversationOnStart : public engine::Behaviour {
public:
    InteractObject* interact = nullptr;
    std::vector<InteractConversation> conversations;

    static void Describe(engine::Fields<ChangeConversationOnStart>& f) {
        f("interact", &ChangeConversationOnStart::interact);
        f("conversations", &ChangeConversationOnStart::conversations);
    }

    void Start() override;
    void ChangeConversation();
};

}  // namespace game
