// The evidence page on the real services scene: the slots unlocked by what the detective owns and
// the pictures completed, the view area of an item and of an inspection with its traits, the
// enlarged picture opened by a tap and closed by another, the grid position kept while the page is
// away, and the German picture over the English one.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/UI/Scripts/EvidenceMenu/EvidenceButton.h"
#include "game/UI/Scripts/EvidenceMenu/EvidenceMenu.h"
#include "game/UI/Scripts/EvidenceMenu/EvidenceViewArea.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateMenu.h"
#include "game/Utility/SettingsService.h"
#include "tests/game/UI/ServicesSceneFixture.h"

namespace {

using game::EvidenceButton;
using game::PlayerInventory;

// Loads a preview scene with the evidence page beside the services scene and walks the page
// through taps, showing and hiding. What is owned and which inspections are completed is written
// straight into shared game state, and the page takes it up when it is shown, so tests set that
// state before Show. A tap on an unlocked slot fills the view area and, if the entry has a picture
// to enlarge, also opens the enlarged view. That view catches the next tap, so it has to be closed
// before another slot can be pressed.
constexpr const char* kPage = "PreviewCanvas/Journal/Page";
// The same string serves as the completed inspection's key, as the sprite name and as the text key
// of the name in the view area.
constexpr const char* kGuestBook = "velt2_InspectionObject_GuestBook";
constexpr const char* kCroc = "InspectionObject_Croc";

// Slot objects are numbered with two digits from zero, so Slot(3) ends in Slot03.
std::string Slot(int index) {
    char name[8];
    std::snprintf(name, sizeof name, "%02d", index);
    return std::string(kPage) + "/Grid/View/Content/Slot" + name;
}
// Without an argument this is the path of the view area itself.
std::string Area(const std::string& part = "") { return std::string(kPage) + "/ViewArea" + part; }

class EvidencePage : public uiwidgets::ServicesSceneFixture {
protected:
    // Loaded additively so that the services scene stays, with its menus and input. The step lets
    // the new objects start before a test uses them.
    EvidencePage() {
        std::ifstream file(CASEBOOK_TESTS_DIR "/game/UI/Evidence/EvidencePreview.json");
        std::stringstream json;
        json << file.rdbuf();
        LoadScene("EvidencePreview", json.str(), engine::LoadSceneMode::Additive);
        Step();
    }
    // The settings instance is shared, so a language set by one test would otherwise carry over
    // into the next.
    ~EvidencePage() override { game::SettingsService::Instance().CurrentLanguage = "English"; }

    /// Owned quietly, as a loaded save gives it.
    static void Own(const char* item) { PlayerInventory::itemCounts[item] = 1; }
    // The lookup includes inactive objects because the page may be hidden at this point; the same
    // object is switched on and off, never created anew.
    void Show() {
        engine::GameObject::FindIncludingInactive(kPage)->SetActive(true);
        Step(2);
    }
    void Hide() {
        engine::GameObject::FindIncludingInactive(kPage)->SetActive(false);
        Step();
    }
    // Asks for activity in the hierarchy, so a part under a hidden parent counts as not active. A
    // path that leads to no object gives false.
    static bool Active(const std::string& path) {
        engine::GameObject* object = engine::GameObject::FindIncludingInactive(path);
        return object && object->activeInHierarchy();
    }
    // A hidden picture reads as an empty string, which is how the tests recognise a locked slot,
    // whatever sprite the hidden image may hold.
    static std::string PictureOf(const std::string& slot) {
        return Active(slot + "/Picture") ? At<engine::Image>(slot + "/Picture")->spriteName() : "";
    }
    static game::EvidenceMenu& Menu() { return *At<game::EvidenceMenu>(std::string(kPage) + "/Grid"); }
    static float AreaAlpha() { return At<engine::CanvasGroup>(Area())->alpha(); }
    static std::string KeyOf(const std::string& path) { return At<game::LocalizableTMPText>(path)->Key(); }
    static bool Enlarged() { return Active(std::string(kPage) + "/Enlarged"); }
    // The assertions check both that a view was open and that the tap closed it. A failed one ends
    // this helper but not the test that called it.
    void CloseEnlarged() {
        ASSERT_TRUE(Enlarged());
        TapOn(std::string(kPage) + "/Enlarged/Backdrop");
        ASSERT_FALSE(Enlarged());
    }
};

TEST_F(EvidencePage, SlotsShowTheOwnedItemsAndTheCompletedPicturesOnly) {
    Own("Item_RoomKey");
    Own("Word_Lantern");  // a clue word has no slot on this page
    // The first four slots are the room key, the guest book, the birthday letter and the
    // crocodile; here the first two are unlocked, one by an owned item and one by a completed
    // inspection.
    game::InvestigateMenu::CompletedInspections = {kGuestBook};
    Show();
    EXPECT_EQ(PictureOf(Slot(0)), "Items/room_key");
    EXPECT_EQ(PictureOf(Slot(1)), kGuestBook);
    EXPECT_EQ(PictureOf(Slot(2)), "") << "the letter is not owned";
    EXPECT_EQ(PictureOf(Slot(3)), "") << "the crocodile's picture is not completed";
    for (int i = 4; i < game::EvidenceMenu::kSlotCount; ++i) EXPECT_EQ(PictureOf(Slot(i)), "") << i;

    // The page is hidden while the state changes, so the next Show has to pick up both the new
    // item and the new picture.
    Hide();
    Own("Item_BirthdayLetter");
    game::InvestigateMenu::CompletedInspections.push_back(kCroc);
    Show();
    EXPECT_EQ(PictureOf(Slot(2)), "Items/birthday_letter") << "an owned item shows its own picture, not its enlarged one";
    EXPECT_EQ(PictureOf(Slot(3)), kCroc) << "a picture completed while the page was away unlocks its slot";
    EXPECT_EQ(Menu().GetActiveQuestItems().size(), 1u);
}

TEST_F(EvidencePage, WithNothingFoundEverySlotIsLockedAndATapShowsAndOpensNothing) {
    Show();
    for (int i = 0; i < game::EvidenceMenu::kSlotCount; ++i) {
        EXPECT_FALSE(At<EvidenceButton>(Slot(i))->Unlocked()) << i;
    }
    // These slots cover both kinds of entry, items at 0 and 2 and an inspection at 1. An alpha of
    // zero means the view area stays blank.
    for (int i : {0, 1, 2}) {
        TapOn(Slot(i));
        EXPECT_FLOAT_EQ(AreaAlpha(), 0.0f) << i;
        EXPECT_FALSE(Enlarged()) << i;
    }
}

TEST_F(EvidencePage, TheViewAreaShowsAnItemWithoutTraitsAndAnInspectionWithThem) {
    Own("Item_RoomKey");
    game::InvestigateMenu::CompletedInspections = {kGuestBook, kCroc};
    Show();
    // An item gets the small picture of 256, no traits and the name box at x -5. The inspection
    // below gets 512, its traits and the name box moved right to x 110.7.
    TapOn(Slot(0));
    EXPECT_FLOAT_EQ(AreaAlpha(), 1.0f);
    EXPECT_FALSE(Active(Area("/Traits")));
    EXPECT_EQ(At<engine::Image>(Area("/Picture"))->spriteName(), "Items/room_key");
    EXPECT_EQ(At<engine::RectTransform>(Area("/Picture"))->sizeDelta(), glm::vec2(256.0f));
    EXPECT_EQ(KeyOf(Area("/NameBox/Name")), "Item.RoomKey");
    EXPECT_EQ(KeyOf(Area("/NameBox/Description")), "Item.RoomKey.Description");
    EXPECT_EQ(At<engine::RectTransform>(Area("/NameBox"))->anchoredPosition(), glm::vec2(-5.0f, -207.0f));
    EXPECT_FALSE(Active(Area("/EnlargeHint"))) << "the key has no picture to enlarge";

    TapOn(Slot(1));
    const auto& area = *At<game::EvidenceViewArea>(Area());
    EXPECT_TRUE(Active(Area("/Traits")));
    EXPECT_TRUE(Active(Area("/EnlargeHint")));
    EXPECT_EQ(At<engine::RectTransform>(Area("/Picture"))->sizeDelta(), glm::vec2(512.0f));
    EXPECT_EQ(At<engine::RectTransform>(Area("/NameBox"))->anchoredPosition(), glm::vec2(110.7f, -207.0f));
    EXPECT_EQ(KeyOf(Area("/NameBox/Name")), kGuestBook);
    EXPECT_EQ(KeyOf(Area("/NameBox/Description")), "Evidence.GuestBook.Description");
    struct Trait {
        int number;
        const char* key;
        bool highlighted;
    };
    // The first trait is the highlighted one, with the area's second colour behind black text; the
    // others have the first colour behind white text.
    for (const Trait& t : {Trait{1, "Inspect.GuestBook.Signature", true}, Trait{2, "Inspect.GuestBook.Mud", false},
                           Trait{4, "Inspect.GuestBook.Reed", false}}) {
        const std::string box = Area("/Traits/Trait" + std::to_string(t.number) + "Box");
        EXPECT_TRUE(Active(box)) << t.number;
        EXPECT_EQ(KeyOf(box + "/Label"), t.key);
        EXPECT_EQ(At<engine::Image>(box)->color(), t.highlighted ? area.color2 : area.color1) << t.number;
        EXPECT_EQ(At<game::LocalizableTMPText>(box + "/Label")->color(),
                  t.highlighted ? engine::Color::Black() : engine::Color::White())
            << t.number;
    }

    // The tap on the guest book also opened its enlarged view. Left open, it would swallow the tap
    // on the crocodile's slot.
    CloseEnlarged();
    TapOn(Slot(3));
    CloseEnlarged();
    EXPECT_EQ(KeyOf(Area("/NameBox/Name")), kCroc);
    EXPECT_TRUE(Active(Area("/Traits/Trait3Box")));
    EXPECT_FALSE(Active(Area("/Traits/Trait4Box"))) << "an empty fourth trait hides its box";

    // Slot 5 is locked. The area still showed the crocodile, so this proves that it is cleared
    // rather than left as it was.
    TapOn(Slot(5));
    EXPECT_FLOAT_EQ(AreaAlpha(), 0.0f) << "an empty slot clears the area";
    EXPECT_FALSE(Active(Area("/EnlargeHint")));
}

TEST_F(EvidencePage, ATapOnAPictureEnlargesItAndATapAnywhereClosesIt) {
    Own("Item_RoomKey");
    Own("Item_BirthdayLetter");
    game::InvestigateMenu::CompletedInspections = {kGuestBook};
    Show();
    TapOn(Slot(0));
    EXPECT_FALSE(Enlarged()) << "an item without an inspection picture is not enlarged";

    // The guest book has a picture to enlarge, so one tap selects the slot, opens the view and
    // hands it the focus.
    TapOn(Slot(1));
    ASSERT_TRUE(Enlarged());
    const std::string picture = std::string(kPage) + "/Enlarged/Picture";
    EXPECT_EQ(At<engine::Image>(picture)->spriteName(), kGuestBook);
    EXPECT_FALSE(Active(picture + "/Localized"));
    EXPECT_EQ(game::MenuInput::CurrentMenu(), At<game::MenuInput>(std::string(kPage) + "/Enlarged"));
    // The letter in this slot is owned and could be enlarged itself. If the tap reached it, a view
    // would be open again afterwards.
    TapOn(Slot(2));  // under the enlarged picture: the tap closes it and presses nothing else
    EXPECT_FALSE(Enlarged());
    EXPECT_EQ(game::MenuInput::CurrentMenu(), &Menu()) << "the page has the focus back";

    TapOn(Slot(2));
    ASSERT_TRUE(Enlarged()) << "an owned item with a picture of its own is enlarged";
    // The enlarged view uses the letter's page picture, not the small Items/birthday_letter shown
    // in its slot.
    EXPECT_EQ(At<engine::Image>(picture)->spriteName(), "Evidence/birthday_letter_page");
    // The letter's view is still open when the page goes away; it must not come back with the
    // page.
    Hide();
    Show();
    EXPECT_FALSE(Enlarged()) << "leaving the page closes the enlarged view";
}

TEST_F(EvidencePage, LeavingThePageAtASlotSelectsItAgainOnReturn) {
    Own("Item_RoomKey");
    Show();
    EXPECT_EQ(Menu().GetPosition(), glm::ivec2(0, 0)) << "the first showing starts at the first slot";
    EXPECT_EQ(TimesHeard("audio_ui_book_navigate"), 0) << "the page's own first selection is silent";
    TapOn(Slot(5));
    EXPECT_EQ(TimesHeard("audio_ui_book_navigate"), 1) << "a slot entered by the finger";
    // A lifted finger leaves its slot, so a kept position is the cursor's (keys and sticks).
    Menu().UpdatePosition({2, 3});
    EXPECT_EQ(TimesHeard("audio_ui_book_navigate"), 2);
    // Returning restores the position 2, 3 without a sound: the count stays at 2, one for the tap
    // and one for the cursor move.
    Hide();
    Show();
    EXPECT_EQ(Menu().GetPosition(), glm::ivec2(2, 3));
    EXPECT_EQ(TimesHeard("audio_ui_book_navigate"), 2);
}

TEST_F(EvidencePage, GermanShowsItsOwnGuestBookOverTheSlotAndTheEnlargedPicture) {
    // Set before Show, so the page already has the language when it fills its slots.
    game::SettingsService::Instance().CurrentLanguage = "German";
    game::InvestigateMenu::CompletedInspections = {kGuestBook, kCroc};
    Show();
    EXPECT_TRUE(Active(Slot(1) + "/Picture/Localized"));
    // The German sprite has the English name with _German added, and it lies on a child of the
    // picture, which itself stays in place.
    EXPECT_EQ(At<engine::Image>(Slot(1) + "/Picture/Localized")->spriteName(), "velt2_InspectionObject_GuestBook_German");
    EXPECT_FALSE(Active(Slot(3) + "/Picture/Localized")) << "the crocodile has no German picture";
    // A single tap fills the view area and opens the enlarged view, so the German picture can be
    // checked in both places.
    TapOn(Slot(1));
    EXPECT_TRUE(Active(Area("/Picture/Localized")));
    ASSERT_TRUE(Enlarged());
    EXPECT_TRUE(Active(std::string(kPage) + "/Enlarged/Picture/Localized"));
}

}  // namespace
