/*
 * Changes the static localization state and the language setting together, so a test that calls
 * UseGerman should end with BackToEnglish.
 */
#include "tests/support/German.h"

#include "engine/data/ResourceDatabase.h"
#include "game/Localization/LocalizationService.h"
#include "game/Utility/LanguageData.h"
#include "game/Utility/SettingsService.h"

namespace testsupport {

// The language data and the setting are in place before LoadLanguage runs.
void UseGerman() {
    game::LocalizationService::AvailableLanguages.push_back("German");
    game::LocalizationService::_languageData["German"] = engine::Resources::Load<game::LanguageData>("German");
    game::SettingsService::Instance().CurrentLanguage = "German";
    game::LocalizationService::LoadLanguage("German");
}

void BackToEnglish() {
    game::SettingsService::Instance().CurrentLanguage = "English";
    game::LocalizationService::Reset();
}

}  // namespace testsupport
