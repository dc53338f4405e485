/*
 * Resolves a character to the transform that marks where it stands. GetCharacter searches the
 * authored table, AnchorOf picks the point on the object found, and DetectiveAnchor serves when
 * the search gives nothing.
 */
#include "game/Dialogue/SceneDialogueCharacters.h"

#include "engine/data/TypeRegistry.h"
#include "game/Gameplay/Units/BaseUnit.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/Utility/ServiceSingleton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SceneDialogueCharacters)

engine::Ref<SceneDialogueCharacters> SceneDialogueCharacters::Instance;

void SceneDialogueCharacters::Describe(engine::Fields<SceneDialogueCharacters>& f) {
    f("SceneCharacters", &SceneDialogueCharacters::SceneCharacters);
}

void SceneDialogueCharacters::Awake() { ClaimInstance(Instance, this); }

engine::Transform* SceneDialogueCharacters::GetCharacter(const DialogueCharacter* character) const {
    for (const SceneCharacter& entry : SceneCharacters) {
        // A null character matches no entry, even one whose own character is unset, and so goes to
        // the detective.
        if (!character || entry.character != character) continue;
        for (const engine::Ref<engine::GameObject>& object : entry.objects)
            if (object && object->activeInHierarchy()) return AnchorOf(*object);
        // The first entry for a character settles the search: a second entry for the same one is
        // not tried, even if its objects are active.
        break;
    }
    return DetectiveAnchor();
}

engine::Transform* SceneDialogueCharacters::AnchorOf(const engine::GameObject& object) {
    const BaseUnit* unit = object.GetComponent<BaseUnit>();
    return unit && unit->dialogueAnchor ? unit->dialogueAnchor : object.transform();
}

engine::Transform* SceneDialogueCharacters::DetectiveAnchor() {
    const PlayerUnit* detective = PlayerUnit::Instance.get();
    // Without a detective the result is null, so callers of GetCharacter must check it.
    if (!detective) return nullptr;
    return detective->dialogueAnchor ? detective->dialogueAnchor : detective->transform();
}

}  // namespace game
