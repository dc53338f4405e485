#pragma once
#include <string>
#include <vector>

#include "game/Dialogue/DialogueLine.h"
#include "game/Dialogue/DialogueSectionEndOption.h"

namespace game {

/// A named run of lines and the options that end it, in file order.
struct DialogueSection {
    std::string Id;
    std::vector<DialogueLine> Lines;
    std::vector<DialogueSectionEndOption> EndOptions;
};

}  // namespace game
