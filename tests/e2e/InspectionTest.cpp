// The inspections of the demo, searched with the magnifying glass on the real services and
// Reception scenes: the guest book opened from the world, the glass led by the finger onto each
// clue spot, the reveal filling the four boxes, the completion and the after-conversation; the
// same page in German with its own spot places; a picture closed before it was completed and
// opened again; a completed picture opened again; the crocodile's picture with its three boxes
// and the character's attributes. Screenshots go to build/<preset>/test-screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/DeviceEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Dialogue/CharactersService.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/Interaction/InteractObject.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateClueBox.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateMenu.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateSpot.h"
#include "game/UI/Scripts/InvestigationMenu/SpyglassPosition.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"
#include "game/Utility/SettingsService.h"
#include "tests/support/ReceptionFixture.h"
#include "tests/support/ScreenPoint.h"

namespace {

using game::InvestigateMenu;

// This one string finds the object in the world, names the opened picture and identifies the
// inspection in the completed list, so the three must agree.
constexpr const char* kGuestBook = "velt2_InspectionObject_GuestBook";
constexpr const char* kCroc = "InspectionObject_Croc";
constexpr const char* kAfterGuestBook = "ACT1_guestbook_after_inspection";
// What an empty box returns as its key. Comparing with it shows that a box has not been filled.
constexpr const char* kMystery = "???";

class Inspection : public testsupport::ReceptionFixture {
protected:
    void SetUp() override {
        ReceptionFixture::SetUp();
        // The glass tutorial that comes before the first inspection has its own tests.
        game::BoolService::SetBool("b_tutorial_inspect_seen", true);
        // These events are static and hold a pointer to this fixture, while gtest makes a new
        // fixture object for each test. TearDown must remove both handlers, or a later event would
        // call an object that is gone.
        InvestigateMenu::OnCompleteInspection.Add(this, &Inspection::Completed);
        game::DialogueService::OnStartConversation.Add(this, &Inspection::ConversationStarted);
    }
    void TearDown() override {
        InvestigateMenu::OnCompleteInspection.Remove(this, &Inspection::Completed);
        game::DialogueService::OnStartConversation.Remove(this, &Inspection::ConversationStarted);
        // Language and screen size belong to the whole process. They are put back here and not in
        // the tests, because TearDown also runs after a failed ASSERT has ended a test early.
        game::SettingsService::Instance().CurrentLanguage = "English";
        engine::Display::SetSize(1920, 1080);
    }
    void Completed() { ++completions; }
    void ConversationStarted() { ++conversationStarts; }

    static InvestigateMenu& Panel() { return *game::MenuService::Instance->investigateMenu; }
    static bool PanelShows() { return Panel().gameObject()->activeSelf(); }
    static game::SpyglassPosition& Glass() { return *game::SpyglassPosition::Instance; }

    /// The guest book's Inspect, as its prompt's inspect dot gives it.
    void OpenGuestBook() {
        auto* book = engine::GameObject::Find(kGuestBook)->GetComponent<game::InteractObject>();
        ASSERT_TRUE(book->DoAction(game::InteractObject::InteractType::Inspect));
        Settle();
    }
    void Open(const char* picture) {
        game::MenuService::OpenInvestigateMenu(engine::Resources::Load<engine::Template>(picture));
        Settle();
    }
    /// The panel has slid in and the picture has faded in.
    void Settle() { StepUntil([] { return false; }, 1.2); }

    // The list is as long as the panel's current set of boxes, four for the guest book and three
    // for the crocodile, so comparing it checks the number of boxes as well as their contents.
    std::vector<std::string> BoxKeys() const {
        std::vector<std::string> keys;
        for (const game::InvestigateClueBox* box : Panel().clueBoxes) keys.push_back(box->textLabel->Key());
        return keys;
    }
    // Read from the live rect at each call, so it stays right when a language moves the spots or
    // the screen size changes.
    static glm::vec2 SpotCentre(int place) {
        const auto* rect = dynamic_cast<const engine::RectTransform*>(Glass().clueSpots[place]->transform());
        return testsupport::CentreOnScreen(*rect);
    }
    /// Holds the finger where the glass comes to rest over the spot at `place` until its reveal is
    /// over (input back on the "UI" map), then lifts it.
    /// Puts the finger where the glass comes to rest on `glassAt` (a screen point).
    void Hold(glm::vec2 glassAt) {
        // The glass rests beside the finger, not under it, so the offset is taken off first. With
        // the 1920x1080 offset of (-215, 160), a glass wanted at (1000, 500) needs the finger at
        // (1215, 340). No frame is stepped here, which lets the sweep test watch the movement from
        // its first frame.
        const glm::vec2 finger = glassAt - Glass().PositionOffset();
        engine().devices().Push({engine::DeviceEventKind::PointerDown, finger.x, finger.y, {}, 0});
    }
    void Lift() {
        engine().devices().Push({engine::DeviceEventKind::PointerUp, 0, 0, {}, 0});
        Step();
    }
    // The glass reports its speed to the audio system as a global parameter. The sweep test reads
    // it as 0 at rest and 1 at its fastest.
    static float SpeedParameter() {
        return engine::Engine::Current().Get<engine::AudioSystem>().GetGlobalParameter(
            game::SpyglassPosition::kSpeedParameter);
    }
    // Takes one spot through its whole course: found, input locked for the reveal, input given
    // back. All three waits run even if the first one fails, so the finger is lifted in either
    // case and the next step does not start with it still down.
    bool Search(int place) {
        const glm::vec2 finger = SpotCentre(place) - Glass().PositionOffset();
        engine().devices().Push({engine::DeviceEventKind::PointerDown, finger.x, finger.y, {}, 0});
        const game::InvestigateSpot* spot = Glass().clueSpots[place];
        const bool found = StepUntil([spot] { return spot->IsFound(); }, 3.0);
        // The lock has to be seen before waiting for "UI". That map is already active while the
        // glass searches, so without this step the next wait would end at once, before the reveal.
        const bool locked = StepUntil([] { return game::InputService::CurrentActionMapName() == "Empty"; }, 0.2);
        const bool revealed =
            StepUntil([] { return game::InputService::CurrentActionMapName() == "UI"; }, 6.0);
        engine().devices().Push({engine::DeviceEventKind::PointerUp, finger.x, finger.y, {}, 0});
        Step(2);
        return found && locked && revealed;
    }
    /// Taps the close button `times` times, one tap after the other, and waits for the panel to go.
    void TapClose(int times = 1) {
        // Measured once, before the first tap. The panel moves while it closes, and a second tap
        // is meant to land where the first one did.
        const glm::vec2 middle = testsupport::CentreOnScreen(*Panel().closeButton->GetRectTransform());
        for (int tap = 0; tap < times; ++tap) {
            engine().devices().Push({engine::DeviceEventKind::PointerDown, middle.x, middle.y, {}, 0});
            Step();
            engine().devices().Push({engine::DeviceEventKind::PointerUp, middle.x, middle.y, {}, 0});
            Step();
        }
        // A panel that stays open does not fail here: the wait ends after 2 s, and the test has to
        // check PanelShows itself where it matters.
        StepUntil([] { return !PanelShows(); }, 2.0);
        Step(2);
    }

    // Both start at zero in each test, since gtest builds a new fixture object every time. Within
    // a test they add up over all its openings.
    int completions = 0;
    int conversationStarts = 0;
};

TEST_F(Inspection, TheGuestBookIsSearchedSpotBySpotCompletedAndClosedIntoItsConversation) {
    OpenGuestBook();
    ASSERT_TRUE(PanelShows());
    EXPECT_EQ(Panel().Picture()->name(), kGuestBook) << "the copy carries the template's name";
    EXPECT_EQ(BoxKeys(), std::vector<std::string>(4, kMystery)) << "the guest book alone has four boxes";
    EXPECT_TRUE(Panel().fourthClueBox->gameObject()->activeSelf());
    EXPECT_FALSE(Panel().prompt3->activeSelf());
    EXPECT_EQ(game::InputService::CurrentActionMapName(), "UI");
    Screenshot("Inspection_01_guest_book_opened");

    ASSERT_TRUE(Search(0));
    EXPECT_EQ(BoxKeys()[0], "Clue.Word.Lantern");
    EXPECT_EQ(game::PlayerInventory::GetItemCount("Word_Lantern"), 1);
    Screenshot("Inspection_02_lantern_found");

    // The signature has two hot areas joined into one clue. The right one (place 4) names box 1:
    // the glass settles on it, the words are those of spot 1, and finding it finds spot 1 too.
    ASSERT_TRUE(Search(4));
    EXPECT_TRUE(Glass().clueSpots[1]->IsFound());
    // Search has already lifted the finger, so this also shows that the glass stays within two
    // pixels of the found area's centre after the release.
    EXPECT_LT(glm::distance(Glass().ScreenPoint(), SpotCentre(4)), 2.0f);
    EXPECT_EQ(BoxKeys()[1], "Clue.Word.VIPTent");
    EXPECT_EQ(game::PlayerInventory::GetItemCount("Word_VIPTent"), 1);

    ASSERT_TRUE(Search(2));
    EXPECT_EQ(BoxKeys()[2], "Clue.Word.Mud");
    EXPECT_FALSE(Panel().prompt3->activeSelf());
    // Three of four boxes are filled, and that must not count as completed.
    EXPECT_FALSE(InvestigateMenu::IsCompleted(kGuestBook));

    ASSERT_TRUE(Search(3));
    EXPECT_EQ(BoxKeys()[3], "Inspect.GuestBook.Shore");
    // The inspection is already on record while the panel is still open: the last reveal completes
    // it, not the closing.
    EXPECT_TRUE(InvestigateMenu::IsCompleted(kGuestBook));
    EXPECT_TRUE(Panel().prompt3->activeSelf()) << "the completion prompt shows";
    // Still one after the whole page was searched: the two joined areas of the signature give
    // their word once between them.
    EXPECT_EQ(game::PlayerInventory::GetItemCount("Word_VIPTent"), 1);
    EXPECT_EQ(game::PlayerInventory::GetItemCount("Word_Mud"), 1);
    Screenshot("Inspection_03_every_box_filled");

    TapClose(2);  // the second tap comes during the closing and does nothing
    EXPECT_FALSE(PanelShows());
    // Closing lets go of the opened copy, so the next opening cannot carry on with its boxes.
    EXPECT_EQ(Panel().Picture(), nullptr);
    EXPECT_EQ(completions, 1);
    // Exactly one start, although the close button was tapped twice.
    EXPECT_EQ(conversationStarts, 1);
    EXPECT_EQ(game::DialogueService::GetConversationPlays(kAfterGuestBook), 1);
    EXPECT_TRUE(game::DialogueService::InDialogue);
    Step(30);
    Screenshot("Inspection_04_after_conversation");
}

TEST_F(Inspection, InGermanThePageIsTheGermanOneWithItsOwnSpotPlaces) {
    // Set before the page is opened, so the picture and its spots are laid out for German from the
    // start.
    game::SettingsService::Instance().CurrentLanguage = "German";
    OpenGuestBook();
    const auto* lantern = dynamic_cast<const engine::RectTransform*>(Glass().clueSpots[0]->transform());
    // The comparison is exact, so this must be the authored German place itself and not one
    // calculated from the English page.
    EXPECT_EQ(lantern->anchoredPosition(), glm::vec2(880.0f, 160.0f));
    const engine::Image* localized = Glass().localizedDetailedImage;
    EXPECT_TRUE(localized->gameObject()->activeSelf());
    EXPECT_NE(localized->spriteName().find("velt2_InspectionObject_GuestBook_German"), std::string::npos);
    // The search needs no German case of its own, because SpotCentre reads wherever the spot now
    // is.
    ASSERT_TRUE(Search(0));
    EXPECT_EQ(BoxKeys()[0], "Clue.Word.Lantern");
    Screenshot("Inspection_05_german_page");
}

TEST_F(Inspection, ClosingBeforeCompletionGivesNothingAndTheNextOpeningStartsEmpty) {
    OpenGuestBook();
    ASSERT_TRUE(Search(0));
    TapClose();
    // One box of four was filled, so neither the event nor the conversation may follow.
    EXPECT_EQ(completions, 0) << "closed unfinished: no completion";
    EXPECT_EQ(conversationStarts, 0) << "and no after-conversation";
    EXPECT_FALSE(InvestigateMenu::IsCompleted(kGuestBook));
    EXPECT_EQ(game::PlayerInventory::GetItemCount("Word_Lantern"), 1) << "the found word stays";

    OpenGuestBook();
    EXPECT_EQ(BoxKeys(), std::vector<std::string>(4, kMystery)) << "a new copy of the page: every box empty";
    EXPECT_FALSE(Panel().prompt3->activeSelf());
    Screenshot("Inspection_06_reopened_after_early_close");
    // All four spots are searched again, the lantern included, because what was found in the
    // closed copy does not count towards this one. The signature is found through place 1 here,
    // while the first test uses its other area, place 4.
    for (int place = 0; place < 4; ++place) ASSERT_TRUE(Search(place)) << place;
    TapClose();
    // The total over both openings: nothing from the early close and one from this one.
    EXPECT_EQ(completions, 1) << "completed in this opening";
    EXPECT_EQ(conversationStarts, 1);
}

TEST_F(Inspection, ACompletedPictureOpensFilledFindsNothingAndClosesSilentlyByKey) {
    // Stands in for a loaded game in which the guest book was completed earlier. Its spots are
    // never searched in this test.
    InvestigateMenu::Load({kGuestBook});
    OpenGuestBook();
    EXPECT_EQ(BoxKeys(), (std::vector<std::string>{"Clue.Word.Lantern", "Clue.Word.VIPTent", "Clue.Word.Mud",
                                                   "Inspect.GuestBook.Shore"}));
    EXPECT_TRUE(Panel().prompt3->activeSelf());
    EXPECT_FALSE(Panel().IsFirstTime());
    // Disabled spots cannot be selected, so moving the glass over the page again finds nothing.
    for (const game::InvestigateSpot* spot : Glass().clueSpots) EXPECT_FALSE(spot->enabled());
    Screenshot("Inspection_07_completed_reopened");
    // Press and release are pushed in separate frames, so the key is seen going down before it
    // comes up.
    engine().devices().Push({engine::DeviceEventKind::KeyDown, 0, 0, "Escape", 0});
    Step();
    engine().devices().Push({engine::DeviceEventKind::KeyUp, 0, 0, "Escape", 0});
    StepUntil([] { return !PanelShows(); }, 2.0);
    EXPECT_FALSE(PanelShows()) << "the Start key closes a completed picture";
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(conversationStarts, 0);
    // Compared as a whole list: closing the picture a second time must not add its name again.
    EXPECT_EQ(InvestigateMenu::CompletedInspections, std::vector<std::string>{kGuestBook});
}

TEST_F(Inspection, TheCrocodileHasThreeBoxesAndItsSpotsRevealHisAttributes) {
    // The guest book goes first on purpose. It leaves the shared panel laid out for four boxes, so
    // the crocodile's picture has to move them back and hide the fourth.
    OpenGuestBook();
    TapClose();
    Open(kCroc);
    EXPECT_EQ(BoxKeys(), std::vector<std::string>(3, kMystery));
    EXPECT_FALSE(Panel().fourthClueBox->gameObject()->activeSelf());
    const auto* first = dynamic_cast<const engine::RectTransform*>(Panel().clueBoxes[0]->transform());
    EXPECT_EQ(first->anchoredPosition(), glm::vec2(Panel().clueBoxes[0]->threePosition)) << "back in three-box places";
    ASSERT_TRUE(Search(1));
    EXPECT_EQ(BoxKeys()[1], "Attribute.Croc.2");
    const game::DialogueCharacter* croc = engine::Resources::Load<game::DialogueCharacter>("Velt2_CharCroc");
    ASSERT_NE(croc, nullptr);
    // The spot's place is also the attribute's index: place 1 sets the second flag. The text keys
    // count from one, which is why the same spot shows "Attribute.Croc.2".
    EXPECT_EQ(game::SuspectService::GetSuspect(*croc).foundsAttributes, (std::vector<bool>{false, true, false}));
    Screenshot("Inspection_08_crocodile");
}

TEST_F(Inspection, AGlassSweepingFastOverASpotSelectsItButOnlyFindsItOnceItRests) {
    OpenGuestBook();
    const glm::vec2 lantern = SpotCentre(0);
    // Brings the glass to rest on a known side first. The next hold then makes it travel 420 + 900
    // = 1320 pixels to the left, straight across the lantern.
    Hold(lantern + glm::vec2(420.0f, 0.0f));  // right of the lantern, over no spot
    StepUntil([] { return false; }, 1.5);
    EXPECT_EQ(SpeedParameter(), 0.0f) << "a glass at rest is silent";
    Lift();

    Hold(lantern - glm::vec2(900.0f, 0.0f));  // far to the left: the glass sweeps across the lantern
    bool selectedWhileFast = false;
    bool zoomedWhileFast = false;
    float fastestSpeed = 0.0f;
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        fastestSpeed = std::max(fastestSpeed, SpeedParameter());
        // The glass is over the lantern for just part of the sweep. The other frames add nothing
        // but their speed, and the two flags keep what was seen in any of the frames that count.
        if (game::InvestigateSpot::CurrentSpot() != Glass().clueSpots[0]) continue;
        selectedWhileFast = selectedWhileFast || Glass().MovingFast;
        zoomedWhileFast = zoomedWhileFast || game::InvestigateSpot::ZoomedOut();
        EXPECT_NEAR(Glass().clueSpots[0]->transform()->localScale().x, 1.4f, 1e-4f) << "the current spot grows";
    }
    Lift();
    // Without this check the test would pass even if the glass had missed the spot altogether,
    // since the spot would then be neither enlarged nor found.
    EXPECT_TRUE(selectedWhileFast);
    EXPECT_FALSE(zoomedWhileFast) << "the glass does not enlarge while it races";
    EXPECT_FALSE(Glass().clueSpots[0]->IsFound());
    EXPECT_EQ(fastestSpeed, 1.0f);
    ASSERT_TRUE(Search(0)) << "resting on it finds it";
}

TEST_F(Inspection, OnANarrowScreenThePictureMovesRightAndTheGlassSitsCloserToTheFinger) {
    struct Case {
        int width;
        int height;
        float pictureX;
        glm::vec2 offset;
    };
    // The picture and the glass follow different limits. At 1919x1080, one pixel narrower than the
    // first case, the glass already takes the closer offset while the picture keeps its place at
    // -250. At 1600x1000 both have changed.
    const Case cases[] = {{1920, 1080, -250.0f, {-215.0f, 160.0f}},
                          {1600, 1000, -160.0f, {-130.0f, 100.0f}},
                          {1919, 1080, -250.0f, {-130.0f, 100.0f}}};
    for (const Case& c : cases) {
        engine::Display::SetSize(c.width, c.height);
        // One frame at the new size before the panel opens, so the layout has taken it in when the
        // picture is placed.
        Step();
        OpenGuestBook();
        const auto* picture = dynamic_cast<const engine::RectTransform*>(Panel().Picture()->transform());
        EXPECT_EQ(picture->anchoredPosition().x, c.pictureX) << c.width << "x" << c.height;
        EXPECT_EQ(Glass().PositionOffset(), c.offset) << c.width << "x" << c.height;
        // Closed again before the next size, so each case gets a fresh opening placed for its own
        // screen.
        TapClose();
    }
}

}  // namespace
