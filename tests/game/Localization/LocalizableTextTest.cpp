// Localised labels in a scene: the text and font of their key, re-localising on a language
// change, the dyslexic-font setting and a control-scheme change while enabled, the text copy,
// and the per-language picture of a localised image.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/Localization/LocalizableImage.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/Localization/LocalizationService.h"
#include "game/Localization/LocalizationSources.h"
#include "game/Utility/LanguageService.h"
#include "tests/game/Localization/LocalizationFixture.h"

namespace {

using game::LocalizationService;
using game::LocalizationSources;

class LocalisedLabels : public testsupport::LocalizationFixture {
protected:
    void SetUp() override {
        WriteEnglish("Menu.Back = Back\nMenu.Talk = Press %interact\nMenu.Next = Next\n");
        WriteGerman("Menu.Back,Zur\xC3\xBC" "ck\n");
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
                {"type": "LocalizableTMPText", "fields": {"_key": "Menu.NotInAnyTable"}}]}]})");
        Step();
    }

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
    EXPECT_EQ(Label("Copy").text(), "Back");
    EXPECT_EQ(Label("Prompt").text(), "Press <b><color=#217483>Interact</color></b>");
    EXPECT_EQ(Label("Raw").text(), "Menu.Back");
    EXPECT_EQ(Label("Missing").text(), "") << "a missing key empties the label";
}

TEST_F(LocalisedLabels, LocaliseAgainWhenTheLanguageChanges) {
    int localised = 0;
    Localised("Title").OnLocalizedText.Add([&] { ++localised; });
    OfferGerman();
    LocalizationService::LoadLanguage("German");
    EXPECT_EQ(Label("Title").text(), "Zur\xC3\xBC" "ck");
    EXPECT_EQ(Label("Copy").text(), "Zur\xC3\xBC" "ck");
    EXPECT_EQ(Label("Prompt").text(), "Press <b><color=#217483>Interact</color></b>") << "English where German has no text";
    EXPECT_EQ(localised, 1);

    LocalizationService::LoadLanguage("English");
    EXPECT_EQ(Label("Copy").text(), "Back");
}

TEST_F(LocalisedLabels, WhileDisabledTheyMissChangesAndCatchUpWhenEnabledAgain) {
    OfferGerman();
    engine::GameObject::Find("Title")->SetActive(false);
    LocalizationService::LoadLanguage("German");
    EXPECT_EQ(Label("Title").text(), "Back");
    engine::GameObject::FindIncludingInactive("Title")->SetActive(true);
    EXPECT_EQ(Label("Title").text(), "Zur\xC3\xBC" "ck");
    EXPECT_EQ(LocalizationService::OnChangeLanguage.Count(), 4u) << "one subscription per enabled label, none doubled";
}

TEST_F(LocalisedLabels, ADialogueLabelFollowsTheDyslexicFontSetting) {
    LocalizationSources::useDyslexicFont = [] { return true; };
    LocalizationService::OnChangeLanguage.Invoke();  // what the settings raise when the setting changes
    EXPECT_EQ(Label("Title").font(), "OpenDyslexic");
    EXPECT_EQ(Label("Prompt").font(), "DejaVuSans");
    LocalizationSources::useDyslexicFont = [] { return false; };
    LocalizationService::OnChangeLanguage.Invoke();
    EXPECT_EQ(Label("Title").font(), "DejaVuSans");
}

TEST_F(LocalisedLabels, KeyPromptsFollowTheControlScheme) {
    engine::Event<> controlsChanged;
    bool gamepad = false;
    LocalizationSources::controlsChanged = [&] { return &controlsChanged; };
    LocalizationSources::isGamepad = [&] { return gamepad; };
    LocalizationSources::keyDisplay = [](const std::string& action, bool pad) { return (pad ? "A-" : "E-") + action; };
    engine::GameObject::Find("Prompt")->SetActive(false);
    engine::GameObject::FindIncludingInactive("Prompt")->SetActive(true);  // subscribes to the input service's event
    EXPECT_EQ(Label("Prompt").text(), "Press <b><color=#217483>E-Interact</color></b>");
    gamepad = true;
    controlsChanged.Invoke();
    EXPECT_EQ(Label("Prompt").text(), "Press <b><color=#217483>A-Interact</color></b>");
    engine::GameObject::Find("Prompt")->SetActive(false);
    EXPECT_FALSE(controlsChanged.HasSubscribers());
}

TEST_F(LocalisedLabels, SettingTheKeyLocalisesAtOnce) {
    Localised("Title").setKey("Menu.Next");
    EXPECT_EQ(Label("Title").text(), "Next");
    EXPECT_EQ(Label("Copy").text(), "Next");
    Localised("Raw").setKey("Menu.Next");
    EXPECT_EQ(Label("Raw").text(), "Menu.Next");
}

TEST_F(LocalisedLabels, ALocalisedImageShowsTheCurrentLanguagesPictureOrTheEnglishOne) {
    LoadScene("Pictures", R"({"objects": [{"name": "Sign", "components": [{"type": "Image"},
        {"type": "LocalizableImage", "fields": {"image": "Sign", "EnglishSprite": "Sign_English", "key": "Sign"}}]}]})",
              engine::LoadSceneMode::Additive);
    auto* german = OfferGerman();
    german->LocalizableSprites = {&engine::SpriteLibrary::Find("Logo_German"), &engine::SpriteLibrary::Find("Sign_German")};
    game::LanguageService languages;
    languages.Languages = {german};
    LocalizationSources::languageService = [&] { return &languages; };
    auto& image = *engine::GameObject::Find("Sign")->GetComponent<engine::Image>();
    EXPECT_EQ(image.spriteName(), "Sign_English");

    std::string language = "German";
    LocalizationSources::currentLanguage = [&] { return language; };
    LocalizationService::LoadLanguage("German");
    ASSERT_NE(image.sprite(), nullptr);
    EXPECT_EQ(image.sprite()->name(), "Sign_German");

    german->LocalizableSprites.pop_back();
    LocalizationService::LoadLanguage("German");
    EXPECT_EQ(image.sprite()->name(), "Sign_English") << "no German picture of that name";
    language = "Klingon";
    LocalizationService::LoadLanguage("Klingon");
    EXPECT_EQ(image.sprite()->name(), "Sign_English") << "no record for the language";
}
