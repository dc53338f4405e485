#pragma once
// OnEnterStartConversation: a volume that starts a conversation. While another conversation runs
// it refuses (logged) and does not count as fired, so a once-only volume can still fire later.
#include "engine/data/Fields.h"
#include "engine/data/Record.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"

namespace game {

class OnEnterStartConversation : public OnEnterTrigger {
public:
    engine::TextAsset* conversation = nullptr;

    static void Describe(engine::Fields<OnEnterStartConversation>& f) {
        f.Inherit<OnEnterTrigger>();
        f("conversation", &OnEnterStartConversation::conversation);
    }

protected:
    bool OnEnter() override;
};

}  // namespace game
