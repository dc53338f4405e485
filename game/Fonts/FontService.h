#pragma once
#include <string>

#include "engine/data/Record.h"
#include "game/Fonts/FontGroup.h"
#include "game/Fonts/FontType.h"

namespace game {

/// The font table: a font group per script. Only the Roman group is read by this game.
class FontService : public engine::Record {
public:
    FontGroup Roman;
    FontGroup SC;
    FontGroup JP;
    std::string CyrillicTitle;

    /// The Roman group's font name for a role; Dialogue takes the dyslexic font when asked to.
    const std::string& FontNameFor(FontType type, bool useDyslexicFont) const;

    static void Describe(engine::Fields<FontService>& f);
};

}  // namespace game
