#pragma once
// ChangeSpriteCommand: swaps a character's picture as one step of a sequence, with the squash of
// a picture change; skipping ends any squash and sets the picture straight on the renderer.
#include <string>

#include "engine/data/Fields.h"
#include "game/Gameplay/Units/SpriteAnimator.h"
#include "game/Triggers/Sequences/SequenceCommand.h"

namespace game {

class ChangeSpriteCommand : public SequenceCommand {
public:
    SpriteAnimator* character = nullptr;
    std::string sprite;

    static void Describe(engine::Fields<ChangeSpriteCommand>& f) {
        f("character", &ChangeSpriteCommand::character);
        f("sprite", &ChangeSpriteCommand::sprite);
    }

    engine::Sequence Execute() override;
    void FinishEarly() override;
};

}  // namespace game
