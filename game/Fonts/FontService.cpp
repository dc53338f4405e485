/*
 * Picks the Roman group's font name for a text role and binds the font table's fields to their
 * data keys. The dyslexic choice changes the Dialogue role alone.
 */
#include "game/Fonts/FontService.h"

#include "engine/data/TypeRegistry.h"

namespace game {

const std::string& FontService::FontNameFor(FontType type, bool useDyslexicFont) const {
    switch (type) {
        case FontType::Title: return Roman.Title;
        case FontType::Dialogue: return useDyslexicFont ? Roman.DialogueDyslexic : Roman.Dialogue;
        case FontType::UIRegular: return Roman.UIRegular;
        case FontType::UIBlack: return Roman.UIBlack;
        case FontType::UIBlackOutlined: return Roman.UIBlackOutlined;
        case FontType::SuperTitle: return Roman.SuperTitle;
        // Prompt leaves the switch for the shared return, which also answers a value outside the
        // enum, so a valid reference always comes back.
        case FontType::Prompt: break;
    }
    return Roman.Prompt;
}

void FontService::Describe(engine::Fields<FontService>& f) {
    f("Roman", &FontService::Roman);
    f("SC", &FontService::SC);
    f("JP", &FontService::JP);
    f("CyrillicTitle", &FontService::CyrillicTitle);
}

CASEBOOK_REGISTER_RECORD(FontService)

}  // namespace game
