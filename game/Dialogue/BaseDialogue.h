#pragma once
// BaseDialogue: a dialogue box that plays one conversation line by line. The dialogue service
// only starts conversations on a box and kills the live one; the flow itself (lines, options,
// commands, the resume point and the end) belongs to the box, which calls
// DialogueService::EndedConversation once its conversation is over.
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace game {

class DialogueConversation;

class BaseDialogue : public engine::Behaviour {
public:
    /// Starts the conversation from its start (a play is counted) or, with `restart`, shows it
    /// again where it stands. Gives the entry animation sequence, or none when the box refuses
    /// because a conversation is already live.
    virtual engine::Sequence StartConversation(DialogueConversation& conversation, bool restart = false) = 0;
    /// Ends the live conversation at once, from any state, and reports the end to the service.
    virtual void KillConversation() = 0;
    virtual DialogueConversation* GetCurrentConversation() const = 0;
    /// The current conversation's id; "" when there is none.
    std::string GetConversationName() const;
};

}  // namespace game
