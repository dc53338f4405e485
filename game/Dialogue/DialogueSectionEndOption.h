#pragma once
#include <string>

namespace game {

/// One way out of a section: a choice, a jump or the end of the conversation.
struct DialogueSectionEndOption {
    std::string StateCheck;     // condition name; "" unconditional
    bool IsEnd = false;         // ends the conversation
    std::string NextSectionId;  // for an end the resume section, otherwise the section to go on with
    std::string EndCommand;     // scene trigger played when the option is taken; "" none
    std::string OptionText;     // "" for a silent option
    int Index = 0;              // position among the section's options as the reader counted them
};

}  // namespace game
