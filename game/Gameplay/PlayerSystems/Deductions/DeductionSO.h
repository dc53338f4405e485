#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/data/Fields.h"
#include "engine/data/Record.h"
#include "game/Gameplay/PlayerSystems/Deductions/AnswerGroup.h"

namespace engine {
class Template;
}

namespace game {

class InventoryItem;
class StateCheck;

/// A deduction sentence with blanks, identified by its asset name. The sentence marks each blank
/// with "%BLANK" and the 1-based number of its correct word in `correctWordList`, so every
/// language shares one word list while its blanks may stand in any order.
class DeductionSO : public engine::Record {
public:
    /// The word form a blank asks for: the word's text under nameKey + ".1" .. ".8".
    enum class AlternativeWordType { None = 0, One = 1, Two = 2, Three = 3, Four = 4, Five = 5, Six = 6, Seven = 7, Eight = 8 };

    std::string NameKey;  // localisation key of the title
    std::string TextKey;  // localisation key of the sentence with its "%BLANK" markers
    engine::Color normal = engine::Color::White();   // its entry in the deduction list and hint book
    engine::Color clicked = engine::Color::White();
    StateCheck* showCheck = nullptr;                  // whether the lists show it
    engine::TextAsset* OnCompleteConversation = nullptr;  // played by its asset name when solved
    std::vector<InventoryItem*> correctWordList;      // the correct word per word index
    std::vector<InventoryItem*> allWordList;          // the candidates: the picker's filter
    std::vector<AlternativeWordType> germanAlternativeWordType;  // per word index
    std::vector<std::string> HintKeys = std::vector<std::string>(3);
    bool UseAnswerGroups = false;
    std::vector<AnswerGroup> AnswerGroups;
    const engine::Template* picture = nullptr;        // shown on the sheet, or none

    /// (owned words of allWordList, length of allWordList).
    std::pair<int, int> GetUnlockedWordsTotal() const;

    static void Describe(engine::Fields<DeductionSO>& f);
};

}  // namespace game

template <>
struct engine::EnumNames<game::DeductionSO::AlternativeWordType> {
    using T = game::DeductionSO::AlternativeWordType;
    static constexpr std::array<std::pair<std::string_view, T>, 9> names{
        {{"None", T::None}, {"One", T::One}, {"Two", T::Two}, {"Three", T::Three}, {"Four", T::Four},
         {"Five", T::Five}, {"Six", T::Six}, {"Seven", T::Seven}, {"Eight", T::Eight}}};
};
