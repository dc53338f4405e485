#pragma once
#include <string>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/data/Record.h"
#include "game/UI/Scripts/Hud/Tutorial/TutorialMessage.h"

namespace game {

class StateBool;
class StateCheck;

/// An authored tutorial, known by its asset name: a title and its pages, shown by the tutorial
/// overlay. Its flag marks it seen (it opens only while the flag is false, and the flag lives in
/// the save); after closing it may open a journal page (0 deductions, 1 suspects, 2 evidence,
/// 3 map; -1 none) and, once that page has been closed, play a conversation.
class TutorialMessageSO : public engine::Record {
public:
    /// The deducing tutorial leaves the journal to its own touch guidance: it never opens its page.
    static constexpr const char* kDeductionTutorial = "tutorial_deduction";

    std::string titleKey;
    std::vector<TutorialMessage> messages;
    StateBool* boolToSet = nullptr;
    StateCheck* checkForConvoOnClose = nullptr;
    engine::TextAsset* conversationOnClose = nullptr;
    int openSubMenu = -1;
    /// When false the game stays in the menu on closing, and with no page to open the last
    /// inspection comes back.
    bool exitMenu = true;

    /// Whether its flag says it has been shown; a tutorial without a flag never has.
    bool AlreadyShown() const;
    void MarkShown() const;
    /// The journal page to open after closing, or -1.
    int PageToOpen() const;
    /// Whether its conversation should play once its journal page has closed.
    bool WantsConversationOnClose() const;

    static void Describe(engine::Fields<TutorialMessageSO>& f);
};

}  // namespace game
