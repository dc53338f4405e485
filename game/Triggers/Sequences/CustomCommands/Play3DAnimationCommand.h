/*
 * Takes an animator and a state name from authored data and gives the step and the skip one shared
 * path.
 */
#pragma once
// Play3DAnimationCommand: plays a named state of a prop's animator.
#include <string>

#include "engine/data/Fields.h"
#include "engine/render/Animator.h"
#include "game/Triggers/Sequences/CustomCommand.h"

namespace game {

class Play3DAnimationCommand : public CustomCommand {
public:
    engine::Animator* animator = nullptr;
    std::string animationName;

    static void Describe(engine::Fields<Play3DAnimationCommand>& f) {
        f("animator", &Play3DAnimationCommand::animator);
        f("animationName", &Play3DAnimationCommand::animationName);
    }

    // Forwarding means a skip before the step still starts the state the step would have started.
    void Execute() override { FinishEarly(); }
    void FinishEarly() override;
};

}  // namespace game
