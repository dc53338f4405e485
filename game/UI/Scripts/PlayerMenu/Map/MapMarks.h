#pragma once
// The reasons the journal's map gives for an exclamation mark, shared by its areas and portraits.
// An absent picture or conversation is never a reason.
#include <algorithm>
#include <string>

#include "engine/data/Record.h"
#include "game/Dialogue/DialogueService.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateMenu.h"

namespace game::MapMarks {

/// A picture not yet searched to the end.
inline bool IsInspectionLeft(const std::string& picture) {
    const auto& done = InvestigateMenu::CompletedInspections;
    return !picture.empty() && std::find(done.begin(), done.end(), picture) == done.end();
}

/// A conversation never played.
inline bool IsConversationUnplayed(const engine::TextAsset* conversation) {
    return conversation && DialogueService::GetConversationPlays(conversation->assetName()) == 0;
}

}  // namespace game::MapMarks
