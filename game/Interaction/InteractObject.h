#pragma once
// InteractObject (the part the area change, doors and scripted sequences need): the global switch
// that turns every world interaction off while a conversation, a sequence, a menu or an area
// change runs.
//
// The prompt, the actions, the conversation and inspection data and the queue rules join this
// class with the interaction system proper.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class InteractObject : public engine::Behaviour {
public:
    /// Interactions are globally off.
    static bool DisabledInteraction;
    static engine::Event<> OnDisableInteraction;
    static engine::Event<> OnEnableInteraction;

    /// Sets DisabledInteraction and raises OnDisableInteraction or OnEnableInteraction.
    static void DisableInteractions(bool disable);
};

}  // namespace game
