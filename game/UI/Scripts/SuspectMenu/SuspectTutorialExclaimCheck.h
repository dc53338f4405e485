#pragma once
// SuspectTutorialExclaimCheck: the crocodile's slot teaches naming. Beside each of its name
// buttons an exclamation mark shows while the crocodile has been met, is not yet named and the
// right word for that name is owned. Naming anyone, or hiding the slot, takes both marks away.
#include "engine/data/Fields.h"

namespace engine {
class GameObject;
}

namespace game {

class DialogueCharacter;

class SuspectTutorialExclaimCheck : public engine::Behaviour {
public:
    const DialogueCharacter* dialogueCharacterVelt2 = nullptr;
    engine::GameObject* exclaimationFirst = nullptr;
    engine::GameObject* exclaimationLast = nullptr;

    static void Describe(engine::Fields<SuspectTutorialExclaimCheck>& f);

    void OnEnable() override;
    void OnDisable() override;
    void CompletedName();

private:
    void ShowMarks(bool first, bool last);
};

}  // namespace game
