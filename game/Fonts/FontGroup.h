#pragma once
#include <string>

#include "engine/data/Fields.h"

namespace game {

/// One font per role, by font name (or engine font role) as the engine's font library knows it.
class FontGroup {
public:
    std::string SuperTitle;
    std::string Title;
    std::string Dialogue;
    std::string UIRegular;
    std::string UIBlack;
    std::string Prompt;
    std::string UIBlackOutlined;
    std::string DialogueDyslexic;

    static void Describe(engine::Fields<FontGroup>& f);
};

}  // namespace game
