#pragma once
// SceneDialogueCharacters: where each character stands in the current area, so that speech
// bubbles and positioned voices find their speaker. One per area scene; each area's copy takes
// over when its scene loads (a copy beside a live one destroys its own object).
//
// The authored table maps a character to the scene objects that can stand for it, in order;
// the first that exists and is active gives its unit's dialogue anchor (or its own transform).
// A character with none falls back to the detective's anchor.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "game/Dialogue/DialogueCharacter.h"

namespace game {

class SceneDialogueCharacters : public engine::Behaviour {
public:
    /// One entry of the table: a character and the objects that can stand for it.
    struct SceneCharacter {
        DialogueCharacter* character = nullptr;
        std::vector<engine::Ref<engine::GameObject>> objects;
        static void Describe(engine::Fields<SceneCharacter>& f) {
            f("character", &SceneCharacter::character);
            f("objects", &SceneCharacter::objects);
        }
    };

    static engine::Ref<SceneDialogueCharacters> Instance;
    std::vector<SceneCharacter> SceneCharacters;

    static void Describe(engine::Fields<SceneDialogueCharacters>& f);
    void Awake() override;

    /// The anchor of the character, else the detective's; none when neither exists.
    engine::Transform* GetCharacter(const DialogueCharacter* character) const;

private:
    static engine::Transform* AnchorOf(const engine::GameObject& object);
    static engine::Transform* DetectiveAnchor();
};

}  // namespace game
