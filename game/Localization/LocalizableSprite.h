#pragma once
// LocalizableSprite: swaps a world sprite's picture per language, as LocalizableImage does for a
// UI image: the English picture in English, otherwise the current language's localised sprite
// whose name contains `key`, else the English one again with an engine-log line saying which was
// missing. It listens for language changes while enabled and first updates when it starts.
#include <string>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class LocalizableSprite : public engine::Behaviour {
public:
    engine::SpriteRenderer* spriteRenderer = nullptr;
    std::string EnglishSprite;  // sprite name
    std::string key;

    void UpdateSprite();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(engine::Fields<LocalizableSprite>& f);
};

}  // namespace game
