/*
 * Fills in the suspect record and lists the inspection as completed. That list entry doubles as
 * the guard: once it is present, further calls change nothing.
 */
#include "game/Triggers/Sequences/CustomCommands/UnlockCrocForVelt2.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateMenu.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(UnlockCrocForVelt2)

void UnlockCrocForVelt2::FinishEarly() {
    std::vector<std::string>& completed = InvestigateMenu::CompletedInspections;
    if (std::find(completed.begin(), completed.end(), kCrocInspection) != completed.end()) return;
    if (crocChar) {
        SuspectCharacter& croc = SuspectService::GetSuspect(*crocChar);
        // Replaces the whole list with exactly three true values, whatever it held before.
        croc.foundsAttributes.assign(3, true);
    } else {
        engine::Log::Error("UnlockCrocForVelt2 on " + name() + " names no crocodile");
    }
    // Reached with or without crocChar, so the next call returns early either way.
    completed.emplace_back(kCrocInspection);
}

}  // namespace game
