/*
 * Reaching the step goes through the character's animated change, while a skip writes to its
 * renderer directly.
 */
#include "game/Triggers/Sequences/Commands/ChangeSpriteCommand.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ChangeSpriteCommand)

engine::Sequence ChangeSpriteCommand::Execute() {
    engine::Sequence step = SequenceCommand::Execute();
    step.AppendCallback([this] {
        if (character) character->ChangeSprite(sprite);
        else engine::Log::Error("ChangeSpriteCommand on " + name() + " names no character");
    });
    return step;
}

void ChangeSpriteCommand::FinishEarly() {
    SequenceCommand::FinishEarly();
    if (!character) return;
    // The squash ends first, so the sprite written next has the last word over anything that
    // ending sets.
    character->EndSequenceEarly();
    if (character->spriteRenderer) character->spriteRenderer->sprite = sprite;
}

}  // namespace game
