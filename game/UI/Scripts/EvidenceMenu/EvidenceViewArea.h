#pragma once
// EvidenceViewArea: the area beside the evidence grid that shows the chosen slot: an item with its
// picture, name and description; an inspection with its larger picture, title, description and
// up to four traits, a highlighted trait in dark text on its own box colour. A locked slot, or
// none, leaves the area transparent.
#include <array>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class EvidenceButton;
class InventoryItem;
class LocalizableTMPText;

class EvidenceViewArea : public engine::Behaviour {
public:
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Image* itemImage = nullptr;
    engine::Image* itemImageLocalized = nullptr;
    LocalizableTMPText* nameLabel = nullptr;
    LocalizableTMPText* descriptionLabel = nullptr;
    LocalizableTMPText* trait1 = nullptr;
    LocalizableTMPText* trait2 = nullptr;
    LocalizableTMPText* trait3 = nullptr;
    LocalizableTMPText* trait4 = nullptr;
    engine::Image* trait1Box = nullptr;
    engine::Image* trait2Box = nullptr;
    engine::Image* trait3Box = nullptr;
    engine::Image* trait4Box = nullptr;
    engine::RectTransform* nameBox = nullptr;
    engine::RectTransform* traitArea = nullptr;
    /// The trait box colour, and that of a highlighted trait.
    engine::Color color1 = engine::Color::White();
    engine::Color color2 = engine::Color::White();

    static void Describe(engine::Fields<EvidenceViewArea>& f);

    /// Shows `slot`, or clears the area for none or a locked slot.
    void Setup(const EvidenceButton* slot);

private:
    void ShowItem(const InventoryItem& item);
    void ShowInspection(const EvidenceButton& slot);
    void ShowPicture(const std::string& sprite, float size);
    void ShowTraits(const EvidenceButton& slot);
    void ShowTrait(LocalizableTMPText* label, engine::Image* box, const std::string& key, bool highlighted) const;
    void SetAlpha(float alpha);
    void PlaceNameBox(float x);
};

}  // namespace game
