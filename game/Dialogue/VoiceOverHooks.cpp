/*
 * Defines the speaker position hook, empty at first, and has it cleared each run.
 */
#include "game/Dialogue/VoiceOverHooks.h"

#include "engine/core/RunStatics.h"

namespace game {

std::function<std::optional<glm::vec3>(const DialogueCharacter&)> VoiceOverHooks::speakerPosition;

CASEBOOK_RESET_EACH_RUN([] { VoiceOverHooks::Reset(); })

void VoiceOverHooks::Reset() { speakerPosition = nullptr; }

}  // namespace game
