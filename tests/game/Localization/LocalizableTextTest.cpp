// Localised labels in a scene: the text and font of their key, re-localising on a language
// change, the dyslexic-font setting and a control-scheme change while enabled, the text copy,
// and the per-language picture of a localised image.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/Localization/LocalizableImage.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/Localization/LocalizationService.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Localization/LocalizableSprite.h"
#include "game/Utility/LanguageService.h"
#include "tests/game/Localization/LocalizationFixture.h"

namespace {

using game::LocalizationService;

// Each test starts with five labels beside the services scene: Title and Prompt with a key and a
// font role, Copy tied to Title by object name, Raw with localisation switched off, and Missing
// with a key that neither table has. Both scenes must stay loaded together, since the labels get
// their texts through the services.
class LocalisedLabels : public testsupport::LocalizationFixture {
protected:
    void SetUp() override {
        WriteEnglish("Menu.Back = Back\nMenu.Talk = Press %interact\nMenu.Next = Next\n");
        // The literal is split after \xBC because a hex escape takes as many hex digits as follow
        // it, and the c of "ck" is one. German gets Menu.Back alone, so Menu.Talk has to come from
        // English even after a change to German.
        WriteGerman("Menu.Back,Zur\xC3\xBC" "ck\n");
        LoadServices();
        LoadScene("Labels", R"({"objects": [
            {"name": "Title", "components": [{"type": "RichText"},
                {"type": "LocalizableTMPText", "fields": {"_key": "Menu.Back", "fontType": "Dialogue"}}]},
            {"name": "Copy", "components": [{"type": "RichText"},
                {"type": "LocalizableTextCopy", "fields": {"copyText": "Title", "label": "Copy"}}]},
            {"name": "Prompt", "components": [{"type": "RichText"},
                {"type": "LocalizableTMPText", "fields": {"_key": "Menu.Talk", "fontType": "Prompt"}}]},
            {"name": "Raw", "components": [{"type": "RichText"},
                {"type": "LocalizableTMPText", "fields": {"_key": "Menu.Back", "ignoreLocalisation": true}}]},
            {"name": "Missing", "components": [{"type": "RichText", "fields": {"text": "placeholder"}},
                {"type": "LocalizableTMPText", "fields": {"_key": "Menu.NotInAnyTable"}}]}]})",
                  engine::LoadSceneMode::Additive);
        Step();
    }

    // Finds inactive objects too, so a test can still read a label it has just switched off. The
    // object and its component must exist, since both results are dereferenced unchecked.
    static engine::RichText& Label(const char* object) {
        return *engine::GameObject::FindIncludingInactive(object)->GetComponent<engine::RichText>();
    }
    static game::LocalizableTMPText& Localised(const char* object) {
        return *engine::GameObject::FindIncludingInactive(object)->GetComponent<game::LocalizableTMPText>();
    }
};

}  // namespace

TEST_F(LocalisedLabels, ShowTheTextOfTheirKeyInTheFontOfTheirRole) {
    EXPECT_EQ(Label("Title").text(), "Back");
    EXPECT_EQ(Label("Title").font(), "DejaVuSans");
    // Copy has no key of its own, so this text can only have come from Title.
    EXPECT_EQ(Label("Copy").text(), "Back");
    EXPECT_EQ(Label("Prompt").text(), "Press <b><color=#217483>E</color></b>");
    // With ignoreLocalisation the key itself is shown, although Menu.Back is in the table.
    EXPECT_EQ(Label("Raw").text(), "Menu.Back");
    EXPECT_EQ(Label("Missing").text(), "") << "a missing key empties the label";
}

TEST_F(LocalisedLabels, LocaliseAgainWhenTheLanguageChanges) {
    int localised = 0;
    // Added after the set-up has localised Title once, so the counter sees the German load alone
    // and must end at 1.
    Localised("Title").OnLocalizedText.Add([&] { ++localised; });
    // Must come before LoadLanguage: a language that is not on the available list loads English
    // instead.
    OfferGerman();
    LocalizationService::LoadLanguage("German");
    EXPECT_EQ(Label("Title").text(), "Zur\xC3\xBC" "ck");
    EXPECT_EQ(Label("Copy").text(), "Zur\xC3\xBC" "ck");
    EXPECT_EQ(Label("Prompt").text(), "Press <b><color=#217483>E</color></b>") << "English where German has no text";
    EXPECT_EQ(localised, 1);

    LocalizationService::LoadLanguage("English");
    EXPECT_EQ(Label("Copy").text(), "Back");
}

TEST_F(LocalisedLabels, WhileDisabledTheyMissChangesAndCatchUpWhenEnabledAgain) {
    OfferGerman();
    engine::GameObject::Find("Title")->SetActive(false);
    LocalizationService::LoadLanguage("German");
    EXPECT_EQ(Label("Title").text(), "Back");
    // Title is inactive by now, so it is looked up with the search that includes inactive objects.
    engine::GameObject::FindIncludingInactive("Title")->SetActive(true);
    EXPECT_EQ(Label("Title").text(), "Zur\xC3\xBC" "ck");
    // Title, Prompt, Raw and Missing are the four LocalizableTMPText components. Had Title kept
    // its subscription while disabled and added another on enabling, the count would be 5.
    EXPECT_EQ(LocalizationService::OnChangeLanguage.Count(), 4u) << "one subscription per enabled label, none doubled";
}

// The roles decide the outcome: Title has fontType Dialogue and switches, Prompt has fontType
// Prompt and keeps its font. Both use DejaVuSans while the setting is off, so the difference shows
// only between the two calls.
TEST_F(LocalisedLabels, ADialogueLabelFollowsTheDyslexicFontSetting) {
    settings.SetDyslexicFont(true);
    EXPECT_EQ(Label("Title").font(), "OpenDyslexic");
    EXPECT_EQ(Label("Prompt").font(), "DejaVuSans");
    settings.SetDyslexicFont(false);
    EXPECT_EQ(Label("Title").font(), "DejaVuSans");
}

// The text of Menu.Talk holds %interact, so the label has to be expanded again when the scheme
// changes, though key and language stay the same. The last part checks that enabling also picks up
// a scheme change that happened while the label was off.
TEST_F(LocalisedLabels, KeyPromptsFollowTheControlScheme) {
    UseGamepad(true);
    EXPECT_EQ(Label("Prompt").text(), "Press <b><color=#217483>Button South</color></b>");
    UseGamepad(false);
    EXPECT_EQ(Label("Prompt").text(), "Press <b><color=#217483>E</color></b>");
    engine::GameObject::Find("Prompt")->SetActive(false);
    UseGamepad(true);
    EXPECT_EQ(Label("Prompt").text(), "Press <b><color=#217483>E</color></b>") << "a disabled label does not listen";
    engine::GameObject::FindIncludingInactive("Prompt")->SetActive(true);
    EXPECT_EQ(Label("Prompt").text(), "Press <b><color=#217483>Button South</color></b>");
}

TEST_F(LocalisedLabels, SettingTheKeyLocalisesAtOnce) {
    Localised("Title").setKey("Menu.Next");
    EXPECT_EQ(Label("Title").text(), "Next");
    // No frame runs between setKey and this check, so the copy is updated within the call and not
    // on a later step.
    EXPECT_EQ(Label("Copy").text(), "Next");
    Localised("Raw").setKey("Menu.Next");
    // Raw also reacts to the new key, but by showing the key and not the text "Next".
    EXPECT_EQ(Label("Raw").text(), "Menu.Next");
}

TEST_F(LocalisedLabels, LocalisedPicturesShowTheCurrentLanguagesPictureOrTheEnglishOne) {
    LoadScene("Pictures", R"({"objects": [{"name": "Sign", "components": [{"type": "Image"},
        {"type": "LocalizableImage", "fields": {"image": "Sign", "EnglishSprite": "Sign_English", "key": "Sign"}}]},
        {"name": "Poster", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Sign_English"}},
        {"type": "LocalizableSprite", "fields": {"spriteRenderer": "Poster", "EnglishSprite": "Sign_English",
                                                 "key": "Sign"}}]}]})",
              engine::LoadSceneMode::Additive);
    Step();
    auto* german = OfferGerman();
    // Logo_German comes first on purpose: taking the first picture of the language would give the
    // logo, so the choice has to depend on the key "Sign" as well. The list holds pointers to
    // sprites that belong to the library.
    german->LocalizableSprites = {&engine::SpriteLibrary::Find("Logo_German"), &engine::SpriteLibrary::Find("Sign_German")};
    auto& image = *engine::GameObject::Find("Sign")->GetComponent<engine::Image>();
    auto& poster = *engine::GameObject::Find("Poster")->GetComponent<engine::SpriteRenderer>();
    // Offering a language does not change the current one, so both pictures are still English
    // here.
    EXPECT_EQ(image.spriteName(), "Sign_English");
    EXPECT_EQ(poster.sprite, "Sign_English");

    engine::LogCapture log;
    settings.ChangeLanguage("German");
    ASSERT_NE(image.sprite(), nullptr);
    EXPECT_EQ(image.sprite()->name(), "Sign_German") << "the record comes from the language service";
    EXPECT_EQ(poster.sprite, "Sign_German");

    // Takes Sign_German off the list and leaves Logo_German, so the record exists but has no match
    // for the key. Choosing German a second time still refreshes the pictures, which is how they
    // get back to English.
    german->LocalizableSprites.pop_back();
    settings.ChangeLanguage("German");
    EXPECT_EQ(image.sprite()->name(), "Sign_English") << "no German picture of that name";
    EXPECT_EQ(poster.sprite, "Sign_English");
    EXPECT_TRUE(log.Contains("not finding sprite: Sign"));
    settings.ChangeLanguage("Klingon");
    EXPECT_EQ(image.sprite()->name(), "Sign_English") << "no record for the language";
    EXPECT_EQ(poster.sprite, "Sign_English");
    // The pictures were English before this change too, so it is the log line that tells a missing
    // record from a missing sprite.
    EXPECT_TRUE(log.Contains("not finding language data"));
}

TEST_F(LocalisedLabels, ALocalisedSpriteFirstUpdatesWhenItStarts) {
    OfferGerman()->LocalizableSprites = {&engine::SpriteLibrary::Find("Sign_German")};
    // Set directly and before the scene is loaded, so no language change is announced that the
    // sprite could react to. It has to read the setting when it starts, or it would keep the
    // Sign_English given in the scene.
    settings.CurrentLanguage = "German";
    LoadScene("Poster", R"({"objects": [{"name": "Poster", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Sign_English"}},
        {"type": "LocalizableSprite", "fields": {"spriteRenderer": "Poster", "EnglishSprite": "Sign_English",
                                                 "key": "Sign"}}]}]})",
              engine::LoadSceneMode::Additive);
    auto& poster = *engine::GameObject::Find("Poster")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(poster.sprite, "Sign_German");
}
