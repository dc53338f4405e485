#pragma once
// VoiceOverHooks: the seam through which the voice-over finds where a speaker stands, while the
// characters' scene lookup is not built yet. It has the one form of the game's seams (see
// DialogueHooks): only the owning part sets it, an unset hook does nothing (a positioned voice is
// then placed at the listener, so it is heard plainly), and it is cleared at the end of every run.
// When the owning part lands, the voice-over calls it directly and this seam is deleted.
#include <functional>
#include <optional>

#include <glm/glm.hpp>

namespace game {

class DialogueCharacter;

class VoiceOverHooks {
public:
    VoiceOverHooks() = delete;

    /// Where a speaker's voice comes from: its dialogue anchor in the current area. Completed by
    /// the characters' scene lookup: SceneDialogueCharacters::Instance->GetCharacter(character)
    /// (its anchor's position; the detective's anchor for a character not in the scene).
    static std::function<std::optional<glm::vec3>(const DialogueCharacter&)> speakerPosition;

    /// Clears every hook.
    static void Reset();
};

}  // namespace game
