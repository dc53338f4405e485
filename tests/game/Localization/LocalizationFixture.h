#pragma once
// An engine with an English UI table (and optionally German) in its content, the services the
// localisation reads (MainService with the English table and the language records, the input
// service on the game's action asset, and a settings holder the test owns).
#include <string>

#include "game/Utility/SettingsService.h"
#include "tests/support/EngineFixture.h"

namespace game {
class LanguageData;
}

namespace testsupport {

class LocalizationFixture : public EngineFixture {
protected:
    LocalizationFixture();
    ~LocalizationFixture() override;

    void WriteEnglish(const std::string& table);
    /// Writes a German record with its UI table and dialogue files (as the content does).
    void WriteGerman(const std::string& uiTable, const std::string& act0 = "", const std::string& act1 = "");
    /// Loads the services scene; the tables and records must be written first. Other scenes
    /// are then loaded next to it.
    void LoadServices();
    /// Makes German loadable, as a build with more languages would.
    game::LanguageData* OfferGerman();
    /// Moves the input service to the gamepad scheme (a pad button) or back (a key press).
    void UseGamepad(bool gamepad);

    game::SettingsService settings;

private:
    bool germanWritten_ = false;
};

}  // namespace testsupport
