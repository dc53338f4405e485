/*
 * Binds each of the group's font-name strings to a data key of the same name, which lets a
 * FontGroup load as a nested field of FontService.
 */
#include "game/Fonts/FontGroup.h"

namespace game {

void FontGroup::Describe(engine::Fields<FontGroup>& f) {
    f("SuperTitle", &FontGroup::SuperTitle);
    f("Title", &FontGroup::Title);
    f("Dialogue", &FontGroup::Dialogue);
    f("UIRegular", &FontGroup::UIRegular);
    f("UIBlack", &FontGroup::UIBlack);
    f("Prompt", &FontGroup::Prompt);
    f("UIBlackOutlined", &FontGroup::UIBlackOutlined);
    f("DialogueDyslexic", &FontGroup::DialogueDyslexic);
}

}  // namespace game
