#pragma once
#include "engine/data/Fields.h"
#include "engine/data/Record.h"
#include "game/BoolsAndChecks/StateCheck.h"

namespace game {

/// A conversation to switch to when its condition holds (the next-conversation command).
struct NextConversationCheck {
    StateCheck* check = nullptr;
    engine::TextAsset* conversation = nullptr;

    static void Describe(engine::Fields<NextConversationCheck>& f);
};

}  // namespace game
