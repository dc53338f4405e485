#pragma once
#include "engine/data/Fields.h"
#include "engine/data/Record.h"
#include "game/BoolsAndChecks/StateCheck.h"

namespace game {

/// A talk conversation an object takes when an area starts, if its condition holds.
struct InteractConversation {
    engine::TextAsset* conversationAsset = nullptr;
    StateCheck* check = nullptr;

    static void Describe(engine::Fields<InteractConversation>& f) {
        f("conversationAsset", &InteractConversation::conversationAsset);
        f("check", &InteractConversation::check);
    }
};

}  // namespace game
