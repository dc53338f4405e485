/*
 * Looks up language records by name and, through them, translated pictures. CurrentLanguageImage
 * takes the language from the settings and the record list from MainService, and each missing link
 * on that path ends in null.
 */
#include "game/Utility/LanguageService.h"

#include "engine/data/TypeRegistry.h"
#include "game/Utility/MainService.h"
#include "game/Utility/SettingsService.h"

namespace game {

LanguageData* LanguageService::Find(const std::string& nameKey) const {
    // Null entries are skipped, and of two records with the same key the earlier one wins.
    for (LanguageData* language : Languages)
        if (language && language->NameKey == nameKey) return language;
    return nullptr;
}

const InspectionImageData* LanguageService::CurrentLanguageImage(const std::string& pictureName) {
    const std::string& language = SettingsService::Instance().CurrentLanguage;
    // The empty name is ruled out here because GetImage searches by substring, and an empty string
    // is found in any name.
    if (language == "English" || pictureName.empty()) return nullptr;
    const LanguageService* languages = MainService::Instance ? MainService::Instance->LanguageService : nullptr;
    const LanguageData* data = languages ? languages->Find(language) : nullptr;
    return data ? data->GetImage(pictureName) : nullptr;
}

void LanguageService::Describe(engine::Fields<LanguageService>& f) { f("Languages", &LanguageService::Languages); }

CASEBOOK_REGISTER_COMPONENT(LanguageService)

}  // namespace game
