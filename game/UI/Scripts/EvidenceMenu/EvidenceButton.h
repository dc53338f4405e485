#pragma once
// EvidenceButton: one slot of the evidence page, authored for one piece of evidence: an item the
// detective can own, or an inspection picture that can be completed. The slot shows its picture
// only once the evidence is unlocked, and unlocks for good (owning the item, or the picture's name
// in the completed inspections). An owned item wins over its slot's inspection.
#include <string>

#include "engine/data/Fields.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"

namespace engine {
class Image;
}

namespace game {

class InventoryItem;

class EvidenceButton : public BaseButton {
public:
    engine::Image* itemImage = nullptr;
    /// The evidence item, or none for an inspection.
    const InventoryItem* item = nullptr;
    /// The picture's asset name, which is also the key of its title.
    std::string inspectionName;
    std::string inspectionDesc;
    /// Keys of up to four traits ("" none; only the fourth may be left empty).
    std::string trait1;
    std::string trait2;
    std::string trait3;
    std::string trait4;
    bool trait1Yellow = false;
    bool trait2Yellow = false;
    bool trait3Yellow = false;
    bool trait4Yellow = false;
    /// The inspection picture's sprite name ("" none): the enlarged view shows it.
    std::string inspectSprite;
    /// A second picture kept with the slot; the page does not show it.
    std::string alternativeInspectSprite;
    /// Overlay of the slot picture for languages with their own picture.
    engine::Image* localizedImage = nullptr;

    static void Describe(engine::Fields<EvidenceButton>& f);

    bool Unlocked() const;
    bool HasInspectSprite() const { return !inspectSprite.empty(); }
    /// Shows the current language's own picture over the slot picture, or hides the overlay.
    void LocalizeImage();

    void OnEnable() override;

private:
    bool OwnsItem() const;
    void ShowPicture(const std::string& sprite);
};

}  // namespace game
