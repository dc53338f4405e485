/*
 * Binds the record's fields to their data names and counts how many of its candidate words the
 * player owns.
 */
#include "game/Gameplay/PlayerSystems/Deductions/DeductionSO.h"

#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "game/BoolsAndChecks/StateCheck.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"

namespace game {

void DeductionSO::Describe(engine::Fields<DeductionSO>& f) {
    f("NameKey", &DeductionSO::NameKey);
    f("TextKey", &DeductionSO::TextKey);
    f("normal", &DeductionSO::normal);
    f("clicked", &DeductionSO::clicked);
    f("showCheck", &DeductionSO::showCheck);
    f("OnCompleteConversation", &DeductionSO::OnCompleteConversation);
    f("correctWordList", &DeductionSO::correctWordList);
    f("allWordList", &DeductionSO::allWordList);
    f("germanAlternativeWordType", &DeductionSO::germanAlternativeWordType);
    f("HintKeys", &DeductionSO::HintKeys);
    f("UseAnswerGroups", &DeductionSO::UseAnswerGroups);
    f("AnswerGroups", &DeductionSO::AnswerGroups);
    f("picture", &DeductionSO::picture);
}

std::pair<int, int> DeductionSO::GetUnlockedWordsTotal() const {
    int owned = 0;
    // Each list entry is tested by itself, so a word listed twice counts twice in both numbers.
    // With five words of which two are owned the result is (2, 5); an empty list gives (0, 0).
    for (const InventoryItem* word : allWordList)
        if (PlayerInventory::HasItem(word)) ++owned;
    return {owned, static_cast<int>(allWordList.size())};
}

CASEBOOK_REGISTER_RECORD(DeductionSO)

}  // namespace game
