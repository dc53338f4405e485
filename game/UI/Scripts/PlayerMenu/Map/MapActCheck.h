#pragma once
// MapActCheck: the map's drawing of the story's act. Each time the map is shown, the last act's
// drawing shows alone when its condition holds (the select prompt keeps its state); otherwise
// the drawing of the latest act whose condition holds (act 4, then act 3, else act 2) shows, if
// there is one, and the select prompt is hidden. Hidden, the map puts every drawing away and
// brings the select prompt back.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {
class GameObject;
}

namespace game {

class StateCheck;

class MapActCheck : public engine::Behaviour {
public:
    engine::GameObject* selectPrompt = nullptr;
    engine::GameObject* act2 = nullptr;
    engine::GameObject* act3 = nullptr;
    engine::GameObject* act4 = nullptr;
    engine::GameObject* act5 = nullptr;
    const StateCheck* act3Check = nullptr;
    const StateCheck* act4Check = nullptr;
    const StateCheck* act5Check = nullptr;

    static void Describe(engine::Fields<MapActCheck>& f);

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::GameObject* DrawingBeforeTheLastAct() const;
};

}  // namespace game
