#include "tests/game/Localization/LocalizationFixture.h"

#include "engine/data/ResourceDatabase.h"
#include "game/Localization/LocalizationService.h"
#include "game/Localization/LocalizationSources.h"

namespace testsupport {

LocalizationFixture::LocalizationFixture() { ResetLocalisation(); }

LocalizationFixture::~LocalizationFixture() { ResetLocalisation(); }

void LocalizationFixture::WriteEnglish(const std::string& table) {
    content().Write("resources/Localization/EnglishUI.txt", table);
}

void LocalizationFixture::WriteGerman(const std::string& uiTable, const std::string& act0, const std::string& act1) {
    content().Write("resources/Localization/German/German_UI.txt", uiTable);
    content().Write("resources/Localization/German/German_ACT0.txt", act0);
    content().Write("resources/Localization/German/German_ACT1.txt", act1);
    content().Write("resources/Languages/German.json", R"({"type": "LanguageData", "fields": {
        "NameKey": "German", "Identifier": "de", "UI": "German_UI", "DialogueFiles": ["German_ACT0", "German_ACT1"]}})");
}

game::LanguageData* LocalizationFixture::OfferGerman() {
    auto* german = engine::Resources::Load<game::LanguageData>("German");
    game::LocalizationService::AvailableLanguages.push_back("German");
    game::LocalizationService::_languageData["German"] = german;
    return german;
}

void LocalizationFixture::ResetLocalisation() { game::LocalizationSources::Reset(); }

}  // namespace testsupport
