#pragma once
// An engine with an English UI table (and optionally German) in its content, and the
// localisation's tables and sources reset before and after each test.
#include <string>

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
    /// Makes German loadable, as a build with more languages would.
    game::LanguageData* OfferGerman();

private:
    static void ResetLocalisation();
};

}  // namespace testsupport
