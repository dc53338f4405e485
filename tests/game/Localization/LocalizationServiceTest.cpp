// Lookups with their English fallback, language loading, dialogue and option lookups, and the
// markup pass.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/Localization/LocalizationService.h"
#include "game/Utility/MainService.h"
#include "tests/game/Localization/LocalizationFixture.h"

namespace {

using game::LocalizationService;

// Menu.OnlyEnglish and Menu.Raw have no German line, which makes them fall back to English.
// Menu.Press and Menu.Raw carry a placeholder and a colour tag for the markup pass.
const char* const kEnglish =
    "// The demo's English table\n"
    "Menu.Back = Back\n"
    "Menu.OnlyEnglish = Only in English\n"
    "Menu.Press = Press %interact to talk\n"
    "Menu.Raw = <red>No</red>\n";

// German tables separate key and value with a comma, where the English one uses " = ".
const char* const kGerman =
    "Menu.Back,Zur\xC3\xBC" "ck\n"
    "Menu.Press,Dr\xC3\xBC" "cke %interact zum Reden\n";

class Localisation : public testsupport::LocalizationFixture {
protected:
    // Writes a German record but does not offer it, so a test begins with English as the one
    // language that can be loaded until it calls OfferGerman. The dialogue line goes into the
    // first file and the option line into the second, so finding both proves that the two files
    // are read.
    void SetUp() override {
        WriteEnglish(kEnglish);
        WriteGerman(kGerman, "ACT1_gate_DUC_01,\"Hallo, Camp!\"\n", "conv_start_option_2,Weiter\n");
        LoadServices();
    }
};

}  // namespace

TEST_F(Localisation, EnglishLookupsLoadLazilyAndMissingKeysGiveNoText) {
    int changes = 0;
    LocalizationService::OnChangeLanguage.Add([&] { ++changes; });
    EXPECT_EQ(LocalizationService::GetLocalisedText("Menu.Back"), "Back");
    // The listener is in place before any lookup, and loading the services has not loaded a
    // language yet, so the count goes from 0 to 1 here.
    EXPECT_EQ(changes, 1) << "the first lookup loads the current language";
    EXPECT_EQ(LocalizationService::GetLocalisedText("Menu.Missing"), std::nullopt);
    EXPECT_EQ(LocalizationService::GetLocalisedText("Menu.Back"), "Back");
    // Neither the missing key nor the repeated one starts another load, so a failed lookup costs
    // no reload and sends no further change event.
    EXPECT_EQ(changes, 1) << "no lookup loads again";
}

TEST_F(Localisation, TheMarkupRunsUnlessTheCallerSkipsIt) {
    EXPECT_EQ(LocalizationService::GetLocalisedText("Menu.Raw"), "<color=#93381c>No</color>");
    // The second argument skips the markup and gives the text as it stands in the table.
    EXPECT_EQ(LocalizationService::GetLocalisedText("Menu.Raw", true), "<red>No</red>");
}

TEST_F(Localisation, AnotherLanguageFallsBackToEnglishKeyByKey) {
    OfferGerman();
    LocalizationService::LoadLanguage("German");
    EXPECT_EQ(LocalizationService::GetLocalisedText("Menu.Back"), "Zur\xC3\xBC" "ck");
    EXPECT_EQ(LocalizationService::GetLocalisedText("Menu.OnlyEnglish"), "Only in English");
    // A key is tried in German and then in English. With no text in either, the answer is nullopt
    // and not an empty string.
    EXPECT_EQ(LocalizationService::GetLocalisedText("Menu.InNeither"), std::nullopt);

    LocalizationService::LoadLanguage("English");
    EXPECT_EQ(LocalizationService::GetLocalisedText("Menu.Back"), "Back");
}

TEST_F(Localisation, ALanguageThatIsNotAvailableLoadsEnglish) {
    LocalizationService::LoadLanguage("German");  // a record exists, but this build offers English only
    EXPECT_EQ(LocalizationService::GetLocalisedText("Menu.Back"), "Back");
    // Klingon has no record either, and ends at the English table in the same way.
    LocalizationService::LoadLanguage("Klingon");
    EXPECT_EQ(LocalizationService::GetLocalisedText("Menu.Back"), "Back");
}

TEST_F(Localisation, AnAvailableLanguageWithoutItsRecordLoadsEnglishAndSaysSo) {
    engine::LogCapture log;
    // Adds the name without the record that OfferGerman would also store, so the language passes
    // the availability check and fails at the next step.
    LocalizationService::AvailableLanguages.push_back("German");
    LocalizationService::LoadLanguage("German");
    EXPECT_EQ(LocalizationService::GetLocalisedText("Menu.Back"), "Back");
    EXPECT_TRUE(log.Contains("no language data for German"));
}

TEST_F(Localisation, TheCurrentLanguageComesFromTheSettingsOnTheFirstLookup) {
    OfferGerman();
    // Assigned directly, so nothing is loaded yet. The lookup below does the first load and has to
    // take the language from the settings.
    settings.CurrentLanguage = "German";
    EXPECT_EQ(LocalizationService::GetLocalisedText("Menu.Back"), "Zur\xC3\xBC" "ck");
}

TEST_F(Localisation, ChangingTheLanguageInTheSettingsChangesTheDialogueLookups) {
    OfferGerman();
    std::string value;
    // English has no dialogue table to answer from, so a false result tells the caller to keep its
    // own text.
    EXPECT_FALSE(LocalizationService::GetLocalisedDialogue("ACT1_gate_DUC_01", value));
    // Changing the setting is enough: the test never calls LoadLanguage, yet dialogue and UI
    // lookups both answer in German afterwards.
    settings.ChangeLanguage("German");
    ASSERT_TRUE(LocalizationService::GetLocalisedDialogue("ACT1_gate_DUC_01", value));
    EXPECT_EQ(value, "Hallo, Camp!");
    EXPECT_EQ(LocalizationService::GetLocalisedText("Menu.Back"), "Zur\xC3\xBC" "ck");
    settings.ChangeLanguage("English");
    EXPECT_FALSE(LocalizationService::GetLocalisedDialogue("ACT1_gate_DUC_01", value));
}

TEST_F(Localisation, DialogueAndOptionLookupsAnswerOnlyInAnotherLanguage) {
    // Starts with old text to show that a failed lookup clears the output, so a caller cannot
    // mistake an earlier result for this one.
    std::string value = "stale";
    EXPECT_FALSE(LocalizationService::GetLocalisedDialogue("ACT1_gate_DUC_01", value));
    EXPECT_EQ(value, "");
    EXPECT_FALSE(LocalizationService::GetLocalisedOption("conv", "start", 2, value));

    OfferGerman();
    settings.CurrentLanguage = "German";
    LocalizationService::LoadLanguage("German");
    ASSERT_TRUE(LocalizationService::GetLocalisedDialogue("ACT1_gate_DUC_01", value));
    EXPECT_EQ(value, "Hallo, Camp!");
    // The three parts are joined into the key conv_start_option_2. Asking for option 1 below
    // builds conv_start_option_1, which no table has, and the value is emptied again.
    ASSERT_TRUE(LocalizationService::GetLocalisedOption("conv", "start", 2, value)) << "from the second dialogue file";
    EXPECT_EQ(value, "Weiter");
    EXPECT_FALSE(LocalizationService::GetLocalisedOption("conv", "start", 1, value));
    EXPECT_EQ(value, "");
    EXPECT_FALSE(LocalizationService::GetLocalisedDialogue("Menu.Back", value)) << "UI keys are not dialogue";
}

TEST_F(Localisation, AMissingEnglishTableIsLoggedAndEveryKeyGivesNoText) {
    // Must happen before the first lookup, since that is when the English table is read.
    game::MainService::Instance->EnglishUI = nullptr;
    engine::LogCapture log;
    EXPECT_EQ(LocalizationService::GetLocalisedText("Menu.Back"), std::nullopt);
    EXPECT_TRUE(log.Contains("the English UI text table is missing"));
}

namespace {

// One input of the markup pass and the exact text it must become.
struct MarkupCase {
    const char* text;
    const char* expected;
};

// Key names are those of the keyboard scheme. Blanks are handled by counting the markers and then
// looking for the numbers from 1 up to that count, in whatever order they stand. "%BLANK2 then
// %BLANK1" has two markers, so 1 and 2 are both found, whereas "%BLANK3 alone" has one and stays
// as it is. Tags without a rule pass through unchanged, as do sprite tags already in the text.
const MarkupCase kMarkup[] = {
    {"Press %interact", "Press <b><color=#217483>E</color></b>"},
    {"%inspect or %evidence, %decline, %playerMenu",
     "<b><color=#217483>Q</color></b> or <b><color=#217483>R</color></b>, "
     "<b><color=#217483>Backspace</color></b>, <b><color=#217483>TAB</color></b>"},
    {"%interact and %interact", "<b><color=#217483>E</color></b> and <b><color=#217483>E</color></b>"},
    {"Hint: %hint / %hin_UI", "Hint: <b><color=#217483>H</color></b> / <b><color=#217483>H</color></b>"},
    {"<red>No</red><newLine><bulletPoint>", "<color=#93381c>No</color>\n\xE2\x80\xA2"},
    {"<yellow>a</yellow><purple>b</purple><blue>c</blue><green>d</green><orange>e</orange><pink>f</pink>"
     "<turquoise>g</turquoise>",
     "<color=#F2E205>a</color><color=#c65ce0>b</color><color=#004a9d>c</color><color=#1b7d50>d</color>"
     "<color=#bd7b02>e</color><color=#904356>f</color><color=#217483>g</color>"},
    {"<wobbly>unknown tags stay</wobbly>", "<wobbly>unknown tags stay</wobbly>"},
    {"The %BLANK1 met %BLANK2",
     "The <link=link_1><sprite=\"blankWord\" index=0></link> met <link=link_2><sprite=\"blankWord\" index=0></link>"},
    {"%BLANK2 then %BLANK1",
     "<link=link_2><sprite=\"blankWord\" index=0></link> then <link=link_1><sprite=\"blankWord\" index=0></link>"},
    {"a %BLANK without its number", "a %BLANK without its number"},
    {"<sprite=\"clue\" index=0> <yellow>%BLANK1</yellow> %BLANK2<newLine>%BLANK3",
     "<sprite=\"clue\" index=0> <color=#F2E205><link=link_1><sprite=\"blankWord\" index=0></link></color> "
     "<link=link_2><sprite=\"blankWord\" index=0></link>\n<link=link_3><sprite=\"blankWord\" index=0></link>"},
    {"%BLANK3 alone", "%BLANK3 alone"},  // one marker: only %BLANK1 is looked for
    {"", ""},
};

}  // namespace

TEST_F(Localisation, TheMarkupExpandsPlaceholdersTagsAndBlanks) {
    for (const MarkupCase& c : kMarkup) EXPECT_EQ(LocalizationService::CheckForSpecialCases(std::string(c.text)), c.expected) << c.text;
}

TEST_F(Localisation, TenOrMoreBlanksEachKeepTheirOwnNumber) {
    std::string sentence;
    // Counts down so that %BLANK12, %BLANK11 and %BLANK10 stand before %BLANK1. A plain text
    // replacement of %BLANK1 would turn %BLANK10 into the link for blank 1 followed by a stray 0.
    for (int i = 12; i >= 1; --i) sentence += "%BLANK" + std::to_string(i) + " ";
    const std::string expanded = LocalizationService::CheckForBlankDeductionSpace(sentence);
    std::string expected;
    for (int i = 12; i >= 1; --i) expected += "<link=link_" + std::to_string(i) + "><sprite=\"blankWord\" index=0></link> ";
    EXPECT_EQ(expanded, expected) << "%BLANK1 must not match the start of %BLANK10";
}

// The binding is looked up at each call, so the same text gives another result after a scheme
// change. On the keyboard %hint and %hin_UI both show H, but on the gamepad they are different
// buttons, so the two placeholders cannot be merged.
TEST_F(Localisation, KeyPlaceholdersShowTheBindingOfTheCurrentControlScheme) {
    EXPECT_EQ(LocalizationService::CheckForSpecialCases(std::string("%interact %hint")),
              "<b><color=#217483>E</color></b> <b><color=#217483>H</color></b>");
    UseGamepad(true);
    // Button South is shown as coloured text, while the other two become sprites with size tags
    // around them. A binding can therefore expand to either form.
    EXPECT_EQ(LocalizationService::CheckForSpecialCases(std::string("%interact %hint %hin_UI")),
              "<b><color=#217483>Button South</color></b> <b><size=65%><sprite=\"Xbox_One\\leftShoulder\" index=0></b>"
              "<size=100%> <size=100%><sprite=\"Xbox_One\\buttonNorth\" index=0><size=100%>");
    UseGamepad(false);
    EXPECT_EQ(LocalizationService::CheckForSpecialCases(std::string("%playerMenu")),
              "<b><color=#217483>TAB</color></b>");
}

TEST_F(Localisation, NoTextStaysNoTextThroughTheMarkup) {
    // An absent text must not turn into an empty one, because callers tell a missing key from an
    // empty entry by it.
    EXPECT_EQ(LocalizationService::CheckForSpecialCases(std::optional<std::string>()), std::nullopt);
}

TEST_F(Localisation, ColourHelpersWrapAndDarken) {
    EXPECT_EQ(LocalizationService::AddTurquoiseColor("x"), "<color=#217483>x</color>");
    EXPECT_EQ(LocalizationService::AddPinkColor("x"), "<color=#904356>x</color>");
    // Each colour channel is multiplied by 0.82, so 0.5 becomes 0.41 and 0 stays 0. Alpha is not
    // scaled: the 0.3 passed in comes back as 1.
    const engine::Color darker = LocalizationService::GetDarkerColor({1.0f, 0.5f, 0.0f, 0.3f});
    EXPECT_FLOAT_EQ(darker.r, 0.82f);
    EXPECT_FLOAT_EQ(darker.g, 0.41f);
    EXPECT_FLOAT_EQ(darker.b, 0.0f);
    EXPECT_FLOAT_EQ(darker.a, 1.0f);
}
