#pragma once
// MapArea: an area drawn on the journal's map. Each time the map is shown it reads whether the
// detective has been there: the current area, or one that holds a snapshot (stored when the
// detective leaves an area and when the game is saved in it). A visited area shows its name and
// drawing; any other shows "???" and its hidden drawing.
#include <string>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class InstanceArea;
class LocalizableTMPText;

class MapArea : public engine::Behaviour {
public:
    static constexpr const char* kUnknownKey = "???";

    engine::Image* areaImage = nullptr;
    LocalizableTMPText* label = nullptr;
    const InstanceArea* area = nullptr;
    std::string nameKey;
    /// The drawings of the visited and the unknown area, by sprite name.
    std::string showSprite;
    std::string hiddenSprite;

    static void Describe(engine::Fields<MapArea>& f);

    void OnEnable() override;
    /// The current area, or one with a snapshot; none is never visited.
    static bool IsVisited(const InstanceArea* area);
};

}  // namespace game
