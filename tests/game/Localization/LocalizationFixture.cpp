/*
 * Prepares what a localisation test needs: tables and language records written into the test's
 * content, a scene of services that read them, and device events that switch the control scheme.
 * The constructor puts the input actions and the settings holder in place, then a test writes its
 * tables, calls LoadServices and may offer German afterwards. WriteGerman leaves a flag that
 * LoadServices reads to decide whether the scene lists the German record, so a later write would
 * not reach the language service.
 */
#include "tests/game/Localization/LocalizationFixture.h"

#include <filesystem>

#include "engine/core/DeviceEvents.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/data/TextFile.h"
#include "game/Localization/LocalizationService.h"

namespace testsupport {

LocalizationFixture::LocalizationFixture() {
    const auto actions = engine::TextFile::Read(std::filesystem::path(CASEBOOK_SOURCE_CONTENT) / "resources/Input/InputActions.json");
    // If the action asset cannot be read, an empty file is written and the constructor still
    // succeeds, so the trouble shows up later, when the input service needs its actions.
    content().Write("resources/Input/InputActions.json", actions.value_or(""));
    // The service instance points at a member of this fixture and is valid for as long as the
    // fixture lives.
    game::SettingsService::_instance = &settings;
}

// The localisation's tables, the settings holder and the save stores MainService has read are
// reset by every engine run.
LocalizationFixture::~LocalizationFixture() = default;

void LocalizationFixture::WriteEnglish(const std::string& table) {
    content().Write("resources/Localization/EnglishUI.txt", table);
}

void LocalizationFixture::WriteGerman(const std::string& uiTable, const std::string& act0, const std::string& act1) {
    content().Write("resources/Localization/German/German_UI.txt", uiTable);
    content().Write("resources/Localization/German/German_ACT0.txt", act0);
    content().Write("resources/Localization/German/German_ACT1.txt", act1);
    content().Write("resources/Languages/German.json", R"({"type": "LanguageData", "fields": {
        "NameKey": "German", "Identifier": "de", "UI": "German_UI", "DialogueFiles": ["German_ACT0", "German_ACT1"]}})");
    germanWritten_ = true;
}

void LocalizationFixture::LoadServices() {
    LoadScene("Services", std::string(R"({"objects": [{"name": "Services", "components": [
        {"type": "PlayerInput", "fields": {"actions": "InputActions", "defaultActionMap": "Gameplay",
                                           "defaultControlScheme": "Touch"}},
        {"type": "InputService", "fields": {"PlayerInput": "Services"}},
        {"type": "LanguageService", "fields": {"Languages": [)") +
                               (germanWritten_ ? R"("German")" : "") + R"(]}},
        {"type": "MainService", "fields": {"EnglishUI": "EnglishUI", "LanguageService": "Services"}}]}]})");
}

game::LanguageData* LocalizationFixture::OfferGerman() {
    auto* german = engine::Resources::Load<game::LanguageData>("German");
    // Both entries are needed: with the name alone, LoadLanguage logs that there is no data and
    // loads English.
    game::LocalizationService::AvailableLanguages.push_back("German");
    game::LocalizationService::_languageData["German"] = german;
    return german;
}

void LocalizationFixture::UseGamepad(bool gamepad) {
    const engine::DeviceEventKind down = gamepad ? engine::DeviceEventKind::GamepadButtonDown : engine::DeviceEventKind::KeyDown;
    const engine::DeviceEventKind up = gamepad ? engine::DeviceEventKind::GamepadButtonUp : engine::DeviceEventKind::KeyUp;
    engine().devices().Push({down, 0, 0, gamepad ? "a" : "E", 0});
    Step();
    // The release follows the press so that the button or key is not left held down for the rest
    // of the test.
    engine().devices().Push({up, 0, 0, gamepad ? "a" : "E", 0});
    Step(2);
}

}  // namespace testsupport
