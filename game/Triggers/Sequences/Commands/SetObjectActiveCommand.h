#pragma once
// SetObjectActiveCommand: switches a scene object on or off as one step of a sequence; skipping
// switches it too.
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "game/Triggers/Sequences/SequenceCommand.h"

namespace game {

class SetObjectActiveCommand : public SequenceCommand {
public:
    engine::GameObject* target = nullptr;
    bool On = true;

    static void Describe(engine::Fields<SetObjectActiveCommand>& f) {
        f("target", &SetObjectActiveCommand::target);
        f("On", &SetObjectActiveCommand::On);
    }

    engine::Sequence Execute() override;
    void FinishEarly() override;

private:
    void Switch() const;
};

}  // namespace game
