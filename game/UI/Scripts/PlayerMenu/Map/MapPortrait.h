#pragma once
// MapPortrait: a character on the journal's map. Each time the map is shown it shows the
// character's portrait once the detective has met them, a question mark before. A met character
// carries an exclamation mark while there is still something to do with them: a question left
// to ask, their conversation never played, or their picture not yet searched to the end.
#include <string>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {
class GameObject;
class TextAsset;
}  // namespace engine

namespace game {

class DialogueCharacter;
class InterrogateSO;

class MapPortrait : public engine::Behaviour {
public:
    const DialogueCharacter* character = nullptr;
    const InterrogateSO* interrogation = nullptr;
    std::string inspection;
    engine::GameObject* portrait = nullptr;
    engine::GameObject* question = nullptr;
    engine::GameObject* exclaimation = nullptr;
    const engine::TextAsset* conversation = nullptr;

    static void Describe(engine::Fields<MapPortrait>& f);

    void OnEnable() override;

private:
    bool SomethingLeftToDo() const;
};

}  // namespace game
