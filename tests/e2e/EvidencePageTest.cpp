// The evidence page of the journal on the real services and Reception scenes: the slots unlocked
// by what the detective owns and the pictures completed, the view area of an item and of an
// inspection with its traits, the enlarged picture opened by a tap and closed by another, the grid
// position kept while the page is away, the German picture over the English one, and the page
// found the same after a save and a load. Screenshots go to build/<preset>/test-screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/DeviceEvents.h"
#include "engine/core/GameObject.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Audio/AudioClipSO.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/Saving/SaveService.h"
#include "game/UI/Scripts/EvidenceMenu/EvidenceButton.h"
#include "game/UI/Scripts/EvidenceMenu/EvidenceMenu.h"
#include "game/UI/Scripts/EvidenceMenu/EvidenceViewArea.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateMenu.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/UI/Scripts/PlayerMenu/Journal/JournalMenu.h"
#include "game/Utility/SettingsService.h"
#include "tests/support/ReceptionFixture.h"
#include "tests/support/ScreenPoint.h"

namespace {

using game::EvidenceButton;
using game::InvestigateMenu;
using game::PlayerInventory;

// The tests drive the journal through pointer events pushed into the engine and read the result
// from the scene objects, found by paths built on this page path. What the page shows comes from
// process-wide state: the owned items, the completed inspections and the chosen language. A test
// sets that state while the journal is shut, opens the journal, taps slots and then checks the
// grid, the view area and the enlarged view. The helpers wait for the journal's transitions, so
// state changes, opening and tapping have to keep that order.
constexpr const char* kPage = "Services/JournalCanvas/Journal/Book/EvidencePage";
constexpr const char* kGuestBook = "velt2_InspectionObject_GuestBook";
constexpr const char* kCroc = "InspectionObject_Croc";
constexpr const char* kNavigate = "audio_ui_book_navigate";

// Slot objects carry two-digit names, so a single digit gets a leading zero: 5 becomes "Slot05"
// while 12 stays "Slot12".
std::string Slot(int index) {
    std::string number = std::to_string(index);
    if (number.size() < 2) number.insert(0, "0");
    return std::string(kPage) + "/Grid/View/Content/Slot" + number;
}
// The part must bring its own leading slash, as in "/Traits"; left empty, the path is that of the
// area object itself.
std::string Area(const std::string& part = "") { return std::string(kPage) + "/ViewArea" + part; }
/// The enlarged view lies over the whole book, beside the pages: the suspect page uses it too.
std::string Enlarged(const std::string& part = "") {
    // Cutting at the last slash turns ".../Journal/Book/EvidencePage" into ".../Journal/Book", so
    // the result is a sibling of the page and not a child of it.
    const std::string page(kPage);
    return page.substr(0, page.rfind('/')) + "/Enlarged" + part;
}

// The search includes inactive objects, so hidden parts can be read as well. A missing object
// gives null, and most callers dereference the result at once, so their paths must exist in the
// scene.
template <class T>
T* Find(const std::string& path) {
    engine::GameObject* object = engine::GameObject::FindIncludingInactive(path);
    return object ? object->GetComponent<T>() : nullptr;
}
// True only if the object and its parents are active. A missing object counts as hidden, so a
// false result alone does not prove that the path is right.
bool Shows(const std::string& path) {
    engine::GameObject* object = engine::GameObject::FindIncludingInactive(path);
    return object && object->activeInHierarchy();
}

class EvidencePage : public testsupport::ReceptionFixture {
protected:
    // The inventory and the completed inspections are static and outlive a test, so both are
    // emptied here; otherwise the slots unlocked by one test would still be unlocked in the next.
    // The base fixture comes first.
    void SetUp() override {
        ReceptionFixture::SetUp();
        PlayerInventory::LoadInventory(nullptr);
        InvestigateMenu::CompletedInspections.clear();
    }
    // The language lives in a singleton, so the German test would hand it on to later tests.
    // GoogleTest runs this also after a fatal assertion in the test body.
    void TearDown() override { game::SettingsService::Instance().CurrentLanguage = "English"; }

    /// Owned quietly, as a loaded save gives it.
    static void Own(const char* item) { PlayerInventory::itemCounts[item] = 1; }
    // Relies on the player menu being a journal: the cast result is dereferenced unchecked.
    static game::JournalMenu& Journal() { return *dynamic_cast<game::JournalMenu*>(game::MenuService::Instance->playerMenu); }
    static bool JournalShows() { return Journal().gameObject()->activeInHierarchy(); }
    // Waits until the page is visible and the opening turn is over, then 0.4 s more before
    // anything is tapped. The assertions leave only this helper when they fail; the calling test
    // goes on.
    void Open() {
        ASSERT_TRUE(game::MenuService::OpenPlayerMenuOnSpecificPage(game::JournalMenu::kEvidencePage));
        ASSERT_TRUE(StepUntil([] { return Shows(kPage) && !Journal().IsTurningOnOrOff(); }, 2.0));
        engine().StepSeconds(0.4);
    }
    // Made while the journal is open, this call shuts it. The wait lets a following Open start
    // from a journal that is really gone.
    void Close() {
        ASSERT_TRUE(game::MenuService::CheckToPlayerMenu());
        ASSERT_TRUE(StepUntil([] { return !JournalShows(); }, 2.0));
    }
    // Press and release go into separate frames, so the game sees the finger down before it lifts.
    // The events carry only a screen position: whatever lies on top there gets the tap, which need
    // not be the object named by the path.
    void TapOn(const std::string& path) {
        const glm::vec2 middle = testsupport::CentreOnScreen(*Find<engine::RectTransform>(path));
        engine().devices().Push({engine::DeviceEventKind::PointerDown, middle.x, middle.y, {}, 0});
        Step();
        engine().devices().Push({engine::DeviceEventKind::PointerUp, middle.x, middle.y, {}, 0});
        Step(2);
    }
    // Tapping a slot with a picture to enlarge fills the view area and also opens the enlarged
    // view. That view would catch the next tap, so tests call this before they tap another slot.
    void CloseEnlarged() {
        ASSERT_TRUE(Shows(Enlarged()));
        TapOn(Enlarged("/Backdrop"));
        ASSERT_FALSE(Shows(Enlarged()));
    }
    /// How many times the sound of `key` was started so far.
    int TimesHeard(const std::string& key) {
        const auto* clip = engine::Resources::Load<game::AudioClipSO>(key);
        // A missing clip gives -1 both before and after, so a check for one more start fails: it
        // expects 0 and gets -1.
        if (!clip) return -1;
        // The list holds every start so far, so callers compare with an earlier count and not with
        // a fixed number.
        const std::vector<std::string> started = engine().Get<engine::AudioSystem>().StartedPaths();
        return static_cast<int>(std::count(started.begin(), started.end(), clip->EventReference));
    }

    // An empty string means the slot shows no picture, which is how the tests recognise a locked
    // slot.
    static std::string PictureOf(const std::string& slot) {
        return Shows(slot + "/Picture") ? Find<engine::Image>(slot + "/Picture")->spriteName() : "";
    }
    static game::EvidenceMenu& Menu() { return *Find<game::EvidenceMenu>(std::string(kPage) + "/Grid"); }
    static float AreaAlpha() { return Find<engine::CanvasGroup>(Area())->alpha(); }
    // Compares localization keys and not the displayed words, so the checks do not depend on the
    // translated text.
    static std::string KeyOf(const std::string& path) { return Find<game::LocalizableTMPText>(path)->Key(); }
};

// Each kind of evidence has its fixed slot: 0 the key, 1 the guest book, 2 the letter, 3 the
// crocodile. Something not yet found leaves a gap, and later pictures do not move up.
TEST_F(EvidencePage, SlotsShowTheOwnedItemsAndTheCompletedPicturesInGridOrder) {
    Own("Item_RoomKey");
    Own("Word_Lantern");  // a clue word has no slot on this page
    InvestigateMenu::CompletedInspections = {kGuestBook};
    Open();
    EXPECT_EQ(PictureOf(Slot(0)), "Items/room_key");
    EXPECT_EQ(PictureOf(Slot(1)), kGuestBook);
    EXPECT_EQ(PictureOf(Slot(2)), "") << "the letter is not owned";
    EXPECT_EQ(PictureOf(Slot(3)), "") << "the crocodile's picture is not completed";
    for (int i = 4; i < game::EvidenceMenu::kSlotCount; ++i) EXPECT_EQ(PictureOf(Slot(i)), "") << i;
    Screenshot("evidence_1_key_and_guest_book");

    // The state changes while the journal is shut, so the second opening has to read it afresh.
    Close();
    Own("Item_BirthdayLetter");
    InvestigateMenu::CompletedInspections.push_back(kCroc);
    Open();
    EXPECT_EQ(PictureOf(Slot(2)), "Items/birthday_letter") << "an owned item shows its own picture, not its enlarged one";
    EXPECT_EQ(PictureOf(Slot(3)), kCroc) << "a picture completed while the journal was shut unlocks its slot";
    EXPECT_EQ(Menu().GetActiveQuestItems().size(), 1u);
}

TEST_F(EvidencePage, WithNothingFoundEverySlotIsLockedAndATapShowsAndOpensNothing) {
    Own("Word_Lantern");
    Open();
    for (int i = 0; i < game::EvidenceMenu::kSlotCount; ++i) EXPECT_FALSE(Find<EvidenceButton>(Slot(i))->Unlocked()) << i;
    // These slots cover the three kinds: an item without an enlarged picture, an inspection, and
    // an item with one.
    for (int i : {0, 1, 2}) {
        TapOn(Slot(i));
        EXPECT_FLOAT_EQ(AreaAlpha(), 0.0f) << i;
        EXPECT_FALSE(Shows(Enlarged())) << i;
    }
    Screenshot("evidence_2_empty");
}

TEST_F(EvidencePage, TheViewAreaShowsAnItemWithoutTraitsAndAnInspectionWithThem) {
    Own("Item_RoomKey");
    InvestigateMenu::CompletedInspections = {kGuestBook, kCroc};
    Open();
    TapOn(Slot(0));
    EXPECT_FLOAT_EQ(AreaAlpha(), 1.0f);
    EXPECT_FALSE(Shows(Area("/Traits")));
    EXPECT_EQ(Find<engine::Image>(Area("/Picture"))->spriteName(), "Items/room_key");
    // One value fills both axes, so an item is shown at 256 by 256; the inspection further down
    // gets 512 by 512.
    EXPECT_EQ(Find<engine::RectTransform>(Area("/Picture"))->sizeDelta(), glm::vec2(256.0f));
    EXPECT_EQ(KeyOf(Area("/NameBox/Name")), "Item.RoomKey");
    EXPECT_EQ(KeyOf(Area("/NameBox/Description")), "Item.RoomKey.Description");
    EXPECT_EQ(Find<engine::RectTransform>(Area("/NameBox"))->anchoredPosition(), glm::vec2(-5.0f, -207.0f));
    EXPECT_FALSE(Shows(Area("/EnlargeHint"))) << "the key has no picture to enlarge";
    Screenshot("evidence_3_room_key");

    TapOn(Slot(1));
    CloseEnlarged();
    // The expected box colours are read from the component itself, so a change of its palette does
    // not break the test.
    const auto& area = *Find<game::EvidenceViewArea>(Area());
    EXPECT_TRUE(Shows(Area("/Traits")));
    EXPECT_TRUE(Shows(Area("/EnlargeHint")));
    EXPECT_EQ(Find<engine::RectTransform>(Area("/Picture"))->sizeDelta(), glm::vec2(512.0f));
    EXPECT_EQ(Find<engine::RectTransform>(Area("/NameBox"))->anchoredPosition(), glm::vec2(110.7f, -207.0f));
    EXPECT_EQ(KeyOf(Area("/NameBox/Name")), kGuestBook);
    EXPECT_EQ(KeyOf(Area("/NameBox/Description")), "Evidence.GuestBook.Description");
    struct Trait {
        int number;
        const char* key;
        bool highlighted;
    };
    // A highlighted trait has color2 with a black label, the others color1 with a white one. Trait
    // 3 is not checked for the guest book; its box is checked with the crocodile below.
    for (const Trait& t : {Trait{1, "Inspect.GuestBook.Signature", true}, Trait{2, "Inspect.GuestBook.Mud", false},
                           Trait{4, "Inspect.GuestBook.Reed", false}}) {
        const std::string box = Area("/Traits/Trait" + std::to_string(t.number) + "Box");
        EXPECT_TRUE(Shows(box)) << t.number;
        EXPECT_EQ(KeyOf(box + "/Label"), t.key);
        EXPECT_EQ(Find<engine::Image>(box)->color(), t.highlighted ? area.color2 : area.color1) << t.number;
        EXPECT_EQ(Find<game::LocalizableTMPText>(box + "/Label")->color(),
                  t.highlighted ? engine::Color::Black() : engine::Color::White())
            << t.number;
    }
    Screenshot("evidence_4_guest_book_traits");

    TapOn(Slot(3));
    CloseEnlarged();
    EXPECT_EQ(KeyOf(Area("/NameBox/Name")), kCroc);
    EXPECT_TRUE(Shows(Area("/Traits/Trait3Box")));
    EXPECT_FALSE(Shows(Area("/Traits/Trait4Box"))) << "an empty fourth trait hides its box";

    // Slot 5 is locked, so the tap must wipe what the crocodile left in the area.
    TapOn(Slot(5));
    EXPECT_FLOAT_EQ(AreaAlpha(), 0.0f) << "an empty slot clears the area";
    EXPECT_FALSE(Shows(Area("/EnlargeHint")));
}

TEST_F(EvidencePage, ATapOnAPictureEnlargesItAndATapAnywhereClosesIt) {
    Own("Item_RoomKey");
    Own("Item_BirthdayLetter");
    InvestigateMenu::CompletedInspections = {kGuestBook};
    Open();
    TapOn(Slot(0));
    EXPECT_FALSE(Shows(Enlarged())) << "an item without an inspection picture is not enlarged";

    TapOn(Slot(1));
    ASSERT_TRUE(Shows(Enlarged()));
    EXPECT_EQ(Find<engine::Image>(Enlarged("/Picture"))->spriteName(), kGuestBook);
    EXPECT_FALSE(Shows(Enlarged("/Picture/Localized")));
    // The enlarged view takes the menu focus while it is open, and the grid must get it back on
    // closing.
    EXPECT_EQ(game::MenuInput::CurrentMenu(), Find<game::MenuInput>(Enlarged()));
    Screenshot("evidence_5_guest_book_enlarged");
    TapOn(Slot(2));  // under the enlarged picture: the tap closes it and presses nothing else
    EXPECT_FALSE(Shows(Enlarged()));
    EXPECT_EQ(game::MenuInput::CurrentMenu(), &Menu()) << "the page has the focus back";

    // The same slot as before, now uncovered: this tap opens the letter, which shows that the
    // earlier one was used up by closing the guest book.
    TapOn(Slot(2));
    ASSERT_TRUE(Shows(Enlarged())) << "an owned item with a picture of its own is enlarged";
    EXPECT_EQ(Find<engine::Image>(Enlarged("/Picture"))->spriteName(), "Evidence/birthday_letter_page");
    // The journal is shut with the letter still enlarged, so the view must not come back with the
    // page.
    Close();
    Open();
    EXPECT_FALSE(Shows(Enlarged())) << "closing the journal closes the enlarged view";
}

TEST_F(EvidencePage, LeavingThePageAtASlotSelectsItAgainOnReturn) {
    Own("Item_RoomKey");
    Open();
    EXPECT_EQ(Menu().GetPosition(), glm::ivec2(0, 0)) << "the first showing starts at the first slot";
    // Counted after opening, so sounds from the opening itself do not enter the comparison.
    const int heard = TimesHeard(kNavigate);
    TapOn(Slot(5));
    EXPECT_EQ(TimesHeard(kNavigate), heard + 1) << "a slot entered by the finger";
    // A lifted finger leaves its slot, so a kept position is the cursor's (keys and sticks).
    Menu().UpdatePosition({2, 3});
    // One start from the tap on slot 5 and one from the cursor's move make two.
    EXPECT_EQ(TimesHeard(kNavigate), heard + 2);
    Close();
    Open();
    EXPECT_EQ(Menu().GetPosition(), glm::ivec2(2, 3));
    EXPECT_EQ(TimesHeard(kNavigate), heard + 2) << "the page's own selection on showing is silent";
}

TEST_F(EvidencePage, GermanShowsItsOwnGuestBookOverTheSlotAndTheEnlargedPicture) {
    // Set before opening, so the page is shown in German from the start.
    game::SettingsService::Instance().CurrentLanguage = "German";
    InvestigateMenu::CompletedInspections = {kGuestBook, kCroc};
    Open();
    EXPECT_TRUE(Shows(Slot(1) + "/Picture/Localized"));
    EXPECT_EQ(Find<engine::Image>(Slot(1) + "/Picture/Localized")->spriteName(), "velt2_InspectionObject_GuestBook_German");
    EXPECT_FALSE(Shows(Slot(3) + "/Picture/Localized")) << "the crocodile has no German picture";
    TapOn(Slot(1));
    EXPECT_TRUE(Shows(Area("/Picture/Localized")));
    ASSERT_TRUE(Shows(Enlarged()));
    EXPECT_TRUE(Shows(Enlarged("/Picture/Localized")));
}

TEST_F(EvidencePage, TheSameEvidenceShowsAfterASaveAndALoad) {
    Own("Item_RoomKey");
    InvestigateMenu::CompletedInspections = {kGuestBook};
    game::SaveService::CreateSave(0);
    // Wiping the running state after the save means that whatever shows later can only come from
    // the save.
    PlayerInventory::LoadInventory(nullptr);
    InvestigateMenu::CompletedInspections.clear();

    std::optional<game::GameSave> slot;
    game::SaveService::TryLoad(0, "", [&](bool, std::optional<game::GameSave> save) { slot = std::move(save); });
    // Checked with no frame stepped in between, so the callback has to run before TryLoad returns.
    ASSERT_TRUE(slot);
    game::SaveService::LoadingUpSaveFile(*slot);
    // Loading does not start at once. Without first waiting for it to begin, the next wait could
    // pass before anything was loaded.
    ASSERT_TRUE(StepUntil([] { return game::InstanceService::LoadingScene; }, 2));
    ASSERT_TRUE(StepUntil([] { return !game::InstanceService::LoadingScene; }, 15));
    engine().StepSeconds(1.0);
    Open();
    EXPECT_EQ(PictureOf(Slot(0)), "Items/room_key");
    EXPECT_EQ(PictureOf(Slot(1)), kGuestBook);
    EXPECT_EQ(PictureOf(Slot(2)), "");
    TapOn(Slot(1));
    EXPECT_TRUE(Shows(Enlarged()));
}

}  // namespace

