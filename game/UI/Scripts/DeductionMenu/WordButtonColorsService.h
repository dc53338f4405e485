#pragma once
// WordButtonColorsService: the colours of every word class, as (normal, entered) pairs, for the
// word slots of the deduction sheets, the name slots and the deduction list. The first service
// created claims Instance; a second one removes its object.
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "game/Gameplay/PlayerSystems/Inventory/InventoryItem.h"

namespace game {

class WordButtonColorsService : public engine::Behaviour {
public:
    static engine::Ref<WordButtonColorsService> Instance;

    engine::Color ColorName, ColorClickName;
    engine::Color ColorVerb, ColorClickVerb;
    engine::Color ColorAdjective, ColorClickAdjective;
    engine::Color ColorObject, ColorClickObject;
    engine::Color ColorProfession, ColorClickProfession;
    engine::Color ColorPlace, ColorClickPlace;
    engine::Color ColorPreposition, ColorClickPreposition;

    static void Describe(engine::Fields<WordButtonColorsService>& f);
    void Awake() override;

    /// (normal, entered) of the class; grey for the classes without colours.
    std::pair<engine::Color, engine::Color> GetWordColor(InventoryItem::WordType wordType) const;
};

}  // namespace game
