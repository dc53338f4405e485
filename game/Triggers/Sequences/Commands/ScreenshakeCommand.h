#pragma once
// ScreenshakeCommand: shakes the camera with the authored wave as one step of a sequence;
// skipping stops the shake.
#include "engine/data/Fields.h"
#include "game/Triggers/Sequences/SequenceCommand.h"

namespace game {

class ScreenshakeCommand : public SequenceCommand {
public:
    float time = 0.5f;
    float period = 15.0f;
    float offset = 0.0f;
    float dampen = 21.62f;
    float dampenOffset = 0.35f;
    float amplitude = 0.08f;

    static void Describe(engine::Fields<ScreenshakeCommand>& f) {
        f("time", &ScreenshakeCommand::time);
        f("period", &ScreenshakeCommand::period);
        f("offset", &ScreenshakeCommand::offset);
        f("dampen", &ScreenshakeCommand::dampen);
        f("dampenOffset", &ScreenshakeCommand::dampenOffset);
        f("amplitude", &ScreenshakeCommand::amplitude);
    }

    engine::Sequence Execute() override;
    void FinishEarly() override;
};

}  // namespace game
