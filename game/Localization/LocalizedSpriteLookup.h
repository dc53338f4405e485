#pragma once
#include <string>

#include "engine/ui/Sprite.h"

namespace game {

/// Finds the picture that replaces an English one in the current language.
class LocalizedSpriteLookup {
public:
    enum class Result { English, Found, NoLanguageData, NoSprite };

    /// The current language's first localised sprite whose name contains `key`; `found` is set
    /// only for Result::Found.
    static Result Find(const std::string& key, const engine::Sprite*& found);
};

}  // namespace game
