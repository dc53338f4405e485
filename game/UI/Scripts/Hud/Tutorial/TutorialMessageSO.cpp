/*
 * Decides whether a tutorial counts as seen and what follows its closing. The seen state is not
 * kept in the record: it is read and written in BoolService under the flag's asset name, so
 * tutorials that share a flag are seen together.
 */
#include "game/UI/Scripts/Hud/Tutorial/TutorialMessageSO.h"

#include "engine/data/TypeRegistry.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/BoolsAndChecks/StateBool.h"
#include "game/BoolsAndChecks/StateCheck.h"

namespace game {

void TutorialMessageSO::Describe(engine::Fields<TutorialMessageSO>& f) {
    f("titleKey", &TutorialMessageSO::titleKey);
    f("messages", &TutorialMessageSO::messages);
    f("boolToSet", &TutorialMessageSO::boolToSet);
    f("checkForConvoOnClose", &TutorialMessageSO::checkForConvoOnClose);
    f("conversationOnClose", &TutorialMessageSO::conversationOnClose);
    f("openSubMenu", &TutorialMessageSO::openSubMenu);
    f("exitMenu", &TutorialMessageSO::exitMenu);
}

bool TutorialMessageSO::AlreadyShown() const { return boolToSet && BoolService::CheckBool(boolToSet->assetName()); }

void TutorialMessageSO::MarkShown() const {
    if (boolToSet) BoolService::SetBool(boolToSet->assetName(), true);
}

// For tutorial_deduction an authored page such as 0 is overruled and -1 comes back.
int TutorialMessageSO::PageToOpen() const { return assetName() == kDeductionTutorial ? -1 : openSubMenu; }

bool TutorialMessageSO::WantsConversationOnClose() const {
    // A missing check means no condition, so the conversation alone decides.
    return conversationOnClose && (!checkForConvoOnClose || checkForConvoOnClose->Output());
}

CASEBOOK_REGISTER_RECORD(TutorialMessageSO)

}  // namespace game
