// The real content: every flag, condition, language record, text table and font record loads
// without an error line, defines the names the code reads, and the German language pack agrees
// with the German record.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/data/ResourceDatabase.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/BoolsAndChecks/CheckScripts/CheckAllAnd.h"
#include "game/BoolsAndChecks/CheckScripts/CheckAllOr.h"
#include "game/BoolsAndChecks/CheckScripts/CheckAlwaysFalse.h"
#include "game/BoolsAndChecks/CheckScripts/CheckAlwaysTrue.h"
#include "game/BoolsAndChecks/CheckScripts/CheckBool.h"
#include "game/BoolsAndChecks/CheckScripts/CheckBoolMulti.h"
#include "game/BoolsAndChecks/CheckScripts/CheckCompleteDeduction.h"
#include "game/BoolsAndChecks/CheckScripts/CheckConversationPlays.h"
#include "game/BoolsAndChecks/CheckScripts/CheckForItemInInventory.h"
#include "game/BoolsAndChecks/CheckScripts/CheckForItemsInInventory.h"
#include "game/BoolsAndChecks/CheckScripts/CheckHasCharacterName.h"
#include "game/BoolsAndChecks/CheckScripts/CheckMultiChecksAnd.h"
#include "game/Fonts/FontService.h"
#include "game/Localization/LocalizationService.h"
#include "game/Localization/TextTable.h"
#include "game/Utility/LanguageData.h"
#include "game/Utility/LocalizeFromFolder.h"
#include "tests/support/EngineFixture.h"

namespace {

// These tests run against the content the constructor names instead of records written by a
// fixture, so a failure can come from an authored record as well as from the code that reads it.
class AuthoredContent : public testsupport::EngineFixture {
protected:
    AuthoredContent() : EngineFixture(CASEBOOK_SOURCE_CONTENT) {}

    // Stricter than its name: each captured line must be at Info level, so a warning fails the
    // test as well as an error. The text of the offending line is printed with the failure.
    static void ExpectNoErrors(const engine::LogCapture& log) {
        for (const auto& line : log.lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
    }
};

// Tells whether the list holds at least one condition of each class given as a template argument.
// A class without one is reported by name as a test failure as well as through the false result,
// so a single run shows the full set of gaps.
template <class... Classes>
bool UsesEveryClass(const std::vector<game::StateCheck*>& checks) {
    // The argument is a typed null pointer that is never dereferenced. It exists to carry the
    // class into the lambda, where decltype recovers it.
    const auto uses = [&](auto* typed) {
        using T = std::remove_pointer_t<decltype(typed)>;
        // dynamic_cast tests the run-time class, so an object of a class derived from T counts
        // too, and a null entry simply does not match.
        for (const game::StateCheck* check : checks)
            if (dynamic_cast<const T*>(check)) return true;
        // ADD_FAILURE is not fatal, so the search goes on to the next class. typeid gives the
        // implementation's own spelling of the name, which may look mangled.
        ADD_FAILURE() << "no condition of class " << typeid(T).name();
        return false;
    };
    // The fold uses & and not &&, because && would stop at the first missing class and leave the
    // later ones unreported.
    return (uses(static_cast<Classes*>(nullptr)) & ...);
}

}  // namespace

TEST_F(AuthoredContent, FlagsConditionsLanguagesTablesAndFontsLoadWithoutErrors) {
    // The capture has to exist before the first load, since the lines of interest are written
    // while records are being read.
    engine::LogCapture log(true);
    for (const char* folder : {"Bools", "Checks", "Languages", "Localization", "Fonts"}) {
        SCOPED_TRACE(folder);
        // Asking for the base class Record takes in the different record types of a folder in one
        // call. The check for an empty result matters because a missing or renamed folder could
        // otherwise pass without a single line in the log.
        EXPECT_FALSE(engine::Resources::LoadAll<engine::Record>(folder).empty());
    }
    ExpectNoErrors(log);
    // The folder check shows that some font record exists; this one shows that the name GameFonts
    // resolves and that the record has the type FontService.
    EXPECT_NE(engine::Resources::Load<game::FontService>("GameFonts"), nullptr);
}

TEST_F(AuthoredContent, DefinesEveryFlagAndConditionTheCodeReadsAndAConditionOfEveryClass) {
    engine::LogCapture log(true);
    // Setup fills the static lists bools and checks, which the rest of this test reads.
    game::BoolService::Setup();
    // Names go into a set first, so that each expected name is a simple lookup and a failure
    // prints the name that is absent.
    std::set<std::string> flags;
    for (const game::StateBool* flag : game::BoolService::bools) flags.insert(flag->assetName());
    for (const char* name :
         {"b_velt2_end_game_state", "b_velt2_act3_still_in_tent", "b_velt2_act3", "b_velt2_act2_start",
          "b_velt2_act3_start", "b_velt2_act4_start", "b_velt2_act4", "b_velt2_freddy_drama", "b_act2_start",
          "b_act2_hints_tutorial", "b_can_interrogate", "b_velt2_arrest_katja", "b_velt2_arrest_matilda",
          "b_velt2_arrest_arnaud", "b_velt2_act4_after_credits"})
        EXPECT_TRUE(flags.contains(name)) << name;
    // The prefix rule covers the complete list, including flags the code never names, and the same
    // is done for conditions with c_ below.
    for (const game::StateBool* flag : game::BoolService::bools) EXPECT_TRUE(flag->assetName().starts_with("b_"));

    std::set<std::string> checks;
    for (const game::StateCheck* check : game::BoolService::checks) checks.insert(check->assetName());
    for (const char* name : {"c_deduction_reception_not_done", "c_rec_deduction_tut_check_inv", "c_has_bday_letter"})
        EXPECT_TRUE(checks.contains(name)) << name;
    for (const std::string& name : checks) EXPECT_TRUE(name.starts_with("c_")) << name;

    // The extra parentheses are needed: the preprocessor does not understand template brackets, so
    // the commas between the classes would otherwise split this into several macro arguments.
    EXPECT_TRUE((UsesEveryClass<game::CheckAlwaysTrue, game::CheckAlwaysFalse, game::CheckBool, game::CheckAllAnd,
                                game::CheckAllOr, game::CheckBoolMulti, game::CheckForItemInInventory,
                                game::CheckForItemsInInventory, game::CheckCompleteDeduction,
                                game::CheckHasCharacterName, game::CheckConversationPlays,
                                game::CheckMultiChecksAnd>(game::BoolService::checks)));

    // At the start of a new game nothing is owned, solved or played, and every flag is at its default.
    EXPECT_FALSE(game::BoolService::CheckCondition("c_has_bday_letter"));
    // A true answer also proves that the condition exists, because an unknown name reads as false.
    // The two conditions expected to be false are therefore covered by the name list above, which
    // shows that they were found.
    EXPECT_TRUE(game::BoolService::CheckCondition("c_deduction_reception_not_done"));
    EXPECT_FALSE(game::BoolService::CheckCondition("c_rec_deduction_tut_check_inv"));
    EXPECT_TRUE(game::BoolService::CheckCondition("c_act2_not_started"));
    EXPECT_TRUE(game::BoolService::CheckCondition("c_arrest_nobody"));
    EXPECT_FALSE(log.ContainsDev("Bool service does not contain bool")) << "every condition names a flag in Bools";
    ExpectNoErrors(log);
}

TEST_F(AuthoredContent, TheEnglishTableHoldsTheKeysTheCodeShowsAndGermanTranslatesEveryKey) {
    // Opened before the tables are read, because a repeated key is reported during TextTable::Read
    // and the check near the end looks for that line.
    engine::LogCapture log(true);
    const auto* english = engine::Resources::Load<engine::TextAsset>("EnglishUI");
    const auto* german = engine::Resources::Load<game::LanguageData>("German");
    // These are assertions and not expectations because the pointers are dereferenced below; going
    // on with a null one would crash the test program.
    ASSERT_NE(english, nullptr);
    ASSERT_NE(german, nullptr);
    ASSERT_NE(german->UI, nullptr);
    // The two sources use different separators: the English text asset puts " = " between key and
    // text, the German one a comma. Swapping them would leave the keys unreadable.
    const game::TextTable englishTable = game::TextTable::Read(english->text, " = ");
    const game::TextTable germanTable = game::TextTable::Read(german->UI->text, ",");
    for (const char* key :
         {"Notify.Item.Received", "Notify.Achievement", "Menu.Notify.Added", "Menu.Notify.Achievement",
          "Menu.GetItem.Add", "Deduction.Wrong", "Deduction.Wrong2", "Deduction.Wrong3", "Deduction.MobileWrongHelp",
          "Hints.Unlock.Mobile", "Hints.Wait", "PlayerMenu.Deductions", "PlayerMenu.Suspects", "PlayerMenu.Inventory",
          "PlayerMenu.Map", "PlayerMenu.Select", "Tutorial.Mobile.Find", "Tutorial.Mobile.More",
          "Tutorial.Mobile.Again", "Tutorial.Mobile.Suspect", "SaveLoad.AutoForward", "SaveLoad.On", "SaveLoad.Off",
          "SaveLoad.ConfirmSave", "SaveLoad.Yes", "SaveLoad.No", "Settings.On", "Settings.Off", "???", "None",
          "English"}) {
        EXPECT_NE(englishTable.Find(key), nullptr) << key;
        EXPECT_NE(germanTable.Find(key), nullptr) << key;
    }
    // The loop above checks the listed keys by name. Comparing the sizes extends this to the
    // others: a key added to just one of the tables makes the counts differ.
    EXPECT_EQ(englishTable.size(), germanTable.size()) << "German has a text for every English key";
    EXPECT_FALSE(log.ContainsDev("has already been added")) << "no key twice";
    EXPECT_EQ(german->hutLockVelt2.size(), 3u);
    EXPECT_NE(german->GetImage("velt2_InspectionObject_GuestBook"), nullptr);
}

TEST_F(AuthoredContent, TheGermanLanguagePackReadsAsTheGermanRecord) {
    engine::LogCapture log;
    std::unique_ptr<game::LanguageData> pack;
    // On success the converter hands the new record to the unique_ptr, so the test owns the pack,
    // whereas the German record below is a plain pointer from Resources. A failed conversion ends
    // the test before pack is used.
    ASSERT_TRUE(game::LocalizeFromFolder::TryConvertDirectoryToLanguageData("Languages/German", pack));
    const auto* german = engine::Resources::Load<game::LanguageData>("German");
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(pack->NameKey, german->NameKey);
    EXPECT_EQ(pack->Identifier, german->Identifier);
    EXPECT_EQ(pack->hutLockVelt2, german->hutLockVelt2);
    // The texts are compared and not the UI pointers, since the two records were built from
    // different sources.
    EXPECT_EQ(pack->UI->text, german->UI->text);
    EXPECT_EQ(pack->GetDialogueTexts(), german->GetDialogueTexts());
    // Entry 0 is read from both lists next, so the sizes have to agree first, and the content must
    // hold at least one alternative spelling.
    ASSERT_EQ(pack->AlternativeSurmisalSpellings.size(), german->AlternativeSurmisalSpellings.size());
    EXPECT_EQ(pack->AlternativeSurmisalSpellings[0].AlternativeSpellings,
              german->AlternativeSurmisalSpellings[0].AlternativeSpellings);
    const auto* packPage = pack->GetImage("velt2_InspectionObject_GuestBook");
    const auto* recordPage = german->GetImage("velt2_InspectionObject_GuestBook");
    ASSERT_NE(packPage, nullptr);
    ASSERT_NE(recordPage, nullptr);
    // Positions alone would match even if the picture file had not been read, so the picture from
    // the pack is checked separately.
    EXPECT_TRUE(packPage->Image->HasPicture());
    EXPECT_EQ(packPage->ClueSpotPositions, recordPage->ClueSpotPositions);
    ExpectNoErrors(log);
}
