/*
 * Chooses between a localised sprite and the English one, and repeats the choice on each language
 * change while enabled. Updating on enable as well catches a language change that happened while
 * the component was disabled and not listening.
 */
#include "game/Localization/LocalizableImage.h"

#include "engine/data/TypeRegistry.h"
#include "game/Localization/LocalizationService.h"
#include "game/Localization/LocalizedSpriteLookup.h"

namespace game {

void LocalizableImage::UpdateSprite() {
    if (!image) return;
    const engine::Sprite* localised = nullptr;
    // Missing language data and a missing sprite are treated alike: both show the English picture.
    if (LocalizedSpriteLookup::Find(key, localised) == LocalizedSpriteLookup::Result::Found)
        image->setSprite(localised);
    else
        image->setSprite(EnglishSprite);
}

void LocalizableImage::OnEnable() {
    LocalizationService::OnChangeLanguage.Add(this, &LocalizableImage::UpdateSprite);
    UpdateSprite();
}

void LocalizableImage::OnDisable() { LocalizationService::OnChangeLanguage.Remove(this, &LocalizableImage::UpdateSprite); }

void LocalizableImage::Describe(engine::Fields<LocalizableImage>& f) {
    f("image", &LocalizableImage::image);
    f("EnglishSprite", &LocalizableImage::EnglishSprite);
    f("key", &LocalizableImage::key);
}

CASEBOOK_REGISTER_COMPONENT(LocalizableImage)

}  // namespace game
