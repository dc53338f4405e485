#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/data/Fields.h"
#include "engine/data/Record.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionSO.h"

namespace game {

/// An item the detective can own (keys, quest objects, evidence and clue words), identified
/// everywhere by its asset name.
class InventoryItem : public engine::Record {
public:
    enum class ItemType { Key = 0, Quest = 1, Evidence = 2, Word = 3, None = 4 };
    enum class WordType {
        None = 0, Suspect = 1, Object = 2, Other = 3, Profession = 4, Verb = 5, Place = 6, Preposition = 7,
        FirstName = 10, LastName = 11
    };

    std::string nameKey;
    std::string descriptionKey;
    std::string flavorKey;
    ItemType itemType = ItemType::Key;
    std::string inventorySprite;  // the sprite's name: the popup, toasts and item grids show it
    WordType wordType = WordType::None;

    /// The key of the word form: nameKey + ".1" .. ".8" when the current language or English has
    /// a text under it, else nameKey (always for None).
    std::string GetAlternativeSpelling(DeductionSO::AlternativeWordType alternative) const;

    static void Describe(engine::Fields<InventoryItem>& f);
};

}  // namespace game

template <>
struct engine::EnumNames<game::InventoryItem::ItemType> {
    using T = game::InventoryItem::ItemType;
    static constexpr std::array<std::pair<std::string_view, T>, 5> names{
        {{"Key", T::Key}, {"Quest", T::Quest}, {"Evidence", T::Evidence}, {"Word", T::Word}, {"None", T::None}}};
};

template <>
struct engine::EnumNames<game::InventoryItem::WordType> {
    using T = game::InventoryItem::WordType;
    static constexpr std::array<std::pair<std::string_view, T>, 10> names{
        {{"None", T::None}, {"Suspect", T::Suspect}, {"Object", T::Object}, {"Other", T::Other},
         {"Profession", T::Profession}, {"Verb", T::Verb}, {"Place", T::Place}, {"Preposition", T::Preposition},
         {"FirstName", T::FirstName}, {"LastName", T::LastName}}};
};
