#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"

namespace game {

/// Swaps a UI image's picture per language: the English picture in English, otherwise the
/// current language's localised sprite whose name contains `key`, else the English one again.
class LocalizableImage : public engine::Behaviour {
public:
    engine::Image* image = nullptr;
    std::string EnglishSprite;  // sprite name
    std::string key;

    void UpdateSprite();

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(engine::Fields<LocalizableImage>& f);
};

}  // namespace game
