#pragma once
// MapAreaCheck: the exclamation mark of an area on the journal's map. Each time the map is shown
// it is up when the area has been visited and something there is still to do: one of its
// pictures not yet searched to the end, or one of its conversations never played.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {
class GameObject;
class TextAsset;
}  // namespace engine

namespace game {

class MapArea;

class MapAreaCheck : public engine::Behaviour {
public:
    const MapArea* area = nullptr;
    std::vector<std::string> inspections;
    engine::GameObject* exclaimation = nullptr;
    std::vector<const engine::TextAsset*> conversations;

    static void Describe(engine::Fields<MapAreaCheck>& f);

    void OnEnable() override;

private:
    bool SomethingLeftToDo() const;
};

}  // namespace game
