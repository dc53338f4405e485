/*
 * Looks up a localised sprite by key and writes the resulting name to the renderer. Start makes
 * the first choice; enabling and disabling only add and remove the language listener, which runs
 * the same update.
 */
#include "game/Localization/LocalizableSprite.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "game/Localization/LocalizationService.h"
#include "game/Localization/LocalizedSpriteLookup.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(LocalizableSprite)

void LocalizableSprite::UpdateSprite() {
    if (!spriteRenderer) return;
    using Result = LocalizedSpriteLookup::Result;
    // Read only when the result is Found; for the other results it may still be null.
    const engine::Sprite* localised = nullptr;
    const Result result = LocalizedSpriteLookup::Find(key, localised);
    if (result == Result::NoLanguageData) engine::Log::Info("not finding language data");
    if (result == Result::NoSprite) engine::Log::Info("not finding sprite: " + key);
    // The renderer takes a sprite by name, so the found sprite is reduced to its name and both
    // branches give a string.
    spriteRenderer->sprite = result == Result::Found ? localised->name() : EnglishSprite;
}

void LocalizableSprite::Start() { UpdateSprite(); }

void LocalizableSprite::OnEnable() { LocalizationService::OnChangeLanguage.Add(this, &LocalizableSprite::UpdateSprite); }

void LocalizableSprite::OnDisable() {
    LocalizationService::OnChangeLanguage.Remove(this, &LocalizableSprite::UpdateSprite);
}

void LocalizableSprite::Describe(engine::Fields<LocalizableSprite>& f) {
    f("spriteRenderer", &LocalizableSprite::spriteRenderer);
    f("EnglishSprite", &LocalizableSprite::EnglishSprite);
    f("key", &LocalizableSprite::key);
}

}  // namespace game
