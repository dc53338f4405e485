/*
 * Looks through the current language's record for a replacement sprite and tells the caller why
 * there is none: English needs no replacement, the record is missing, or no name matches.
 */
#include "game/Localization/LocalizedSpriteLookup.h"

#include "game/Utility/LanguageService.h"
#include "game/Utility/MainService.h"
#include "game/Utility/SettingsService.h"

namespace game {

LocalizedSpriteLookup::Result LocalizedSpriteLookup::Find(const std::string& key, const engine::Sprite*& found) {
    found = nullptr;
    const std::string& language = SettingsService::Instance().CurrentLanguage;
    if (language == "English") return Result::English;
    const LanguageService* languages = MainService::Instance ? MainService::Instance->LanguageService : nullptr;
    const LanguageData* data = languages ? languages->Find(language) : nullptr;
    if (!data) return Result::NoLanguageData;
    // List order decides between several matches: key "Map" takes "MapOld" if it stands before
    // "Map". Null entries are passed over.
    for (const engine::Sprite* sprite : data->LocalizableSprites)
        if (sprite && sprite->name().find(key) != std::string::npos) {
            found = sprite;
            return Result::Found;
        }
    return Result::NoSprite;
}

}  // namespace game
