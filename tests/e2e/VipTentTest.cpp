// The VIP tent of act 3, booted from the act-3 preset save into the real pavilion: the laptop's
// number lock opening on the lantern's age, the painting that
// swings aside from the safe and stays aside after a load, the crocodile's inspection recorded
// only once, the end of the act once the tent's four deductions are solved, and the load repair
// that moves a save made in the bedroom back into the pavilion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/DeviceEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/data/SceneLoader.h"
#include "engine/ui/RectTransform.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Dialogue/DialogueCharacter.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/InstanceAreas/InstanceArea.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Interaction/DoorObject.h"
#include "game/Interaction/InteractObject.h"
#include "game/Saving/GameSave.h"
#include "game/Saving/SaveService.h"
#include "game/Triggers/Sequences/TriggerService.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateMenu.h"
#include "game/UI/Scripts/PasswordMenu/PasswordArrowButton.h"
#include "game/UI/Scripts/PasswordMenu/PasswordButton.h"
#include "game/UI/Scripts/PasswordMenu/PasswordMenu.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"
#include "tests/support/ReceptionFixture.h"
#include "tests/support/ScreenPoint.h"

namespace {

using game::BoolService;
using game::DialogueService;
using game::InstanceService;
using game::PasswordMenu;

// Plays act 3 in the VIP tent from a preset save, using real interactions, taps and triggers, and
// checks the outcome in flags, inventory, scene objects and recorded sounds. SetUp waits until the
// preset has put the detective in the pavilion; each test starts from there. TalkToTheEnd taps
// through conversations, and WaitForArea and SaveAndLoad wait out scene changes. A change of scene
// replaces the scene's objects, so those two fetch `player` again, and tests must look up other
// objects anew after a load.
class VipTent : public testsupport::ReceptionFixture {
protected:
    VipTent() : ReceptionFixture("Scene_Boot_Tent") {}

    void SetUp() override {
        ReceptionFixture::SetUp();
        // The boot stage loads the act-3 preset half a second after it shows.
        ASSERT_TRUE(StepUntil([] { return Object("Pavilion") && game::PlayerUnit::Instance && !InstanceService::LoadingScene; }, 20));
        // Guards the starting point: if the preset led elsewhere, the later lookups would
        // dereference missing objects.
        ASSERT_EQ(Area(), "Velt2_VIP_Interior");
        player = game::PlayerUnit::Instance.get();
        Step(30);
    }

    // Gives an empty string while there is no current area, so it can be polled in the middle of a
    // scene change.
    static std::string Area() {
        const game::InstanceArea* area = InstanceService::CurrentInstance.get();
        return area ? area->assetName() : std::string();
    }
    static bool Flag(const std::string& name) { return BoolService::CheckBool(name); }
    static bool Has(const std::string& item) { return game::PlayerInventory::GetItemCount(item) > 0; }
    // Includes inactive objects, because the tests also look up things that are hidden at that
    // moment, such as the open laptop. The result is null for an unknown name.
    static engine::GameObject* Object(const std::string& name) { return engine::GameObject::FindIncludingInactive(name); }
    // Counts over everything recorded so far, not since the last call, so a sound repeated after a
    // load would raise the number.
    int TimesHeard(const std::string& event) {
        const auto& heard = engine().Get<engine::AudioSystem>().Recording()->Heard();
        return static_cast<int>(std::count_if(heard.begin(), heard.end(),
                                              [&](const engine::HeardVoice& voice) { return voice.event == event; }));
    }
    // The default point, low in the middle of the screen, is the one used to tap conversations on.
    void TapScreen(glm::vec2 at = {960.0f, 60.0f}) {
        engine().devices().Push({engine::DeviceEventKind::PointerDown, at.x, at.y, {}, 0});
        Step();
        engine().devices().Push({engine::DeviceEventKind::PointerUp, at.x, at.y, {}, 0});
        Step();
    }
    void TapButton(const game::BaseButton& button) {
        TapScreen(testsupport::CentreOnScreen(*button.GetRectTransform()));
    }
    /// Taps the bubble on through a conversation that offers no choice until it has ended.
    void TalkToTheEnd() {
        ASSERT_TRUE(StepUntil([] { return DialogueService::InDialogue; }, 3));
        // Bounded at 40 taps, so a conversation that waits for a choice fails the check below
        // instead of looping for ever. The 20 frames before each tap give the current line time to
        // come up.
        for (int taps = 0; taps < 40 && DialogueService::InDialogue; ++taps) {
            Step(20);
            TapScreen();
        }
        ASSERT_TRUE(StepUntil([] { return !DialogueService::InDialogue; }, 3));
    }
    void WaitForArea(const std::string& area) {
        // The name alone is not enough: the area may be set while its scene is still loading or
        // before the detective exists, so all three must hold.
        ASSERT_TRUE(StepUntil([&] { return Area() == area && !InstanceService::LoadingScene && game::PlayerUnit::Instance; }, 20))
            << "still in " << Area();
        player = game::PlayerUnit::Instance.get();
        Step(30);
    }
    void SaveAndLoad() {
        game::SaveService::CreateSave(0);
        std::optional<game::GameSave> slot;
        game::SaveService::TryLoad(0, "", [&](bool, std::optional<game::GameSave> save) { slot = std::move(save); });
        ASSERT_TRUE(slot.has_value());
        game::SaveService::LoadingUpSaveFile(*slot);
        // The start of the load is awaited first. Before it, LoadingScene is still false and the
        // old detective still exists, so the next wait would pass at once on the old scene.
        ASSERT_TRUE(StepUntil([] { return InstanceService::LoadingScene; }, 2));
        ASSERT_TRUE(StepUntil([] { return !InstanceService::LoadingScene && game::PlayerUnit::Instance; }, 20));
        player = game::PlayerUnit::Instance.get();
        Step(30);
    }
};

// --- the laptop ---------------------------------------------------------------------------------

TEST_F(VipTent, TheLaptopOpensOnTheLanternsAgeAndShowsThePaymentMail) {
    auto* laptop = Object("Laptop_Locked")->GetComponent<game::InteractObject>();
    ASSERT_TRUE(Object("Laptop_Locked")->activeInHierarchy());
    EXPECT_FALSE(Object("Laptop_Open")->activeInHierarchy());
    ASSERT_TRUE(laptop->DoAction(game::InteractObject::InteractType::Inspect));
    Step(5);
    ASSERT_TRUE(PasswordMenu::On);
    auto* lock = Object("LaptopLockCanvas/LaptopLock")->GetComponent<PasswordMenu>();
    ASSERT_TRUE(lock->isSheepScreen);
    // Taps a wheel's down arrow until the wanted position shows. There is no limit on the taps, so
    // it relies on the wheels running round through their positions.
    const auto turnTo = [&](const std::vector<int>& positions) {
        for (int i = 0; i < 3; ++i)
            while (lock->wheels()[i]->GetPosition() != positions[i]) TapButton(*lock->wheels()[i]->downArrow);
    };

    // A wrong number keeps the lock shut.
    turnTo({3, 2, 1});
    TapButton(*lock->acceptButton);
    EXPECT_TRUE(PasswordMenu::On);
    // The lock stays on screen and counts the failed try, so the right number can be set on the
    // same wheels.
    EXPECT_EQ(lock->WrongCount(), 1);

    // The wheels start from 3, 2, 1, where the wrong try left them, and not from their first
    // positions.
    turnTo({1, 0, 0});
    TapButton(*lock->acceptButton);
    ASSERT_TRUE(StepUntil([] { return DialogueService::InDialogue; }, 4));
    EXPECT_FALSE(PasswordMenu::On);
    // One play shows that the right number started this conversation, and that the failed try had
    // not.
    EXPECT_EQ(DialogueService::GetConversationPlays("velt2_ACT3_tent_laptop_opened"), 1);
    TalkToTheEnd();
    EXPECT_EQ(TimesHeard("event:/UI/pc_unlock"), 1) << "the laptop chimed as it opened";
    // The words come from the conversation, so they are checked only after it has been tapped to
    // its end.
    for (const char* word : {"Word_Client", "Word_LastName_Deer", "Word_LastName_Bunny"}) EXPECT_TRUE(Has(word)) << word;
    EXPECT_TRUE(Flag("b_velt2_laptop_open"));
    EXPECT_FALSE(Object("Laptop_Locked")->activeInHierarchy()) << "the lock is not offered twice";
    EXPECT_TRUE(Object("Laptop_Open")->activeInHierarchy());
    Screenshot("tent_laptop_open");

    // After a load the laptop stays open and offers the mail to read again.
    SaveAndLoad();
    EXPECT_FALSE(Object("Laptop_Locked")->activeInHierarchy()) << "the lock is not offered after the load";
    EXPECT_TRUE(Object("Laptop_Open")->activeInHierarchy());
}

// --- the painting and the safe ------------------------------------------------------------------

TEST_F(VipTent, ThePaintingSwingsAsideFromTheSafeAfterItsDialTurnsAndStaysAsideAfterALoad) {
    engine::Transform* painting = Object("Painting")->transform();
    engine::Transform* dial = Object("Safe/Dial")->transform();
    // The starting angle, so that the 115 degrees later are known to come from the swing.
    EXPECT_NEAR(painting->localEulerAngles().y, 0.0f, 0.01f);

    auto* look = Object("PaintingLook")->GetComponent<game::InteractObject>();
    ASSERT_TRUE(look->DoAction(game::InteractObject::InteractType::Talk));
    ASSERT_TRUE(StepUntil([] { return DialogueService::InDialogue; }, 2));
    Step(18);  // a little past the first half of the dial's turn: the painting waits for the dial
    EXPECT_NEAR(painting->localEulerAngles().y, 0.0f, 0.5f) << "the painting waits for the dial";
    // The sound has already been heard while the painting hangs still, so it belongs to the start
    // of the sequence, not to the swing.
    EXPECT_EQ(TimesHeard("event:/Props/safe_open"), 1);
    Step(120);
    EXPECT_NEAR(painting->localEulerAngles().y, 115.0f, 0.5f);
    // A full turn ends where it began, and the angle may be reported as 0 or 360; adding 360 and
    // taking the remainder makes both 0.
    EXPECT_NEAR(std::fmod(dial->localEulerAngles().z + 360.0f, 360.0f), 0.0f, 0.5f) << "a full turn of the dial";
    TalkToTheEnd();
    EXPECT_TRUE(Has("Word_SafeBox"));
    EXPECT_TRUE(Flag("b_velt2_painting_moved"));
    Screenshot("tent_safe_open");

    SaveAndLoad();
    // Fetched again by name, because `painting` points into the scene that the load replaced.
    EXPECT_NEAR(Object("Painting")->transform()->localEulerAngles().y, 115.0f, 0.5f) << "found swung aside";
    // The count still includes the swing before the load, so 1 means that nothing was added.
    EXPECT_EQ(TimesHeard("event:/Props/safe_open"), 1) << "no second swing on the load";
}

// --- the crocodile's own inspection -------------------------------------------------------------

TEST_F(VipTent, TheCrocodileCanBeInspectedAndCountsAsSearchedOnlyOnce) {
    auto* talk = Object("velt2_NPC_Croc_Follower/TalkVolume")->GetComponent<game::InteractObject>();
    ASSERT_NE(talk, nullptr);
    ASSERT_NE(talk->inspectionObject, nullptr);
    // The inspection hangs on the same object as the talk, and its name is the one looked for in
    // the completed list below.
    EXPECT_EQ(talk->inspectionObject->assetName(), "InspectionObject_Croc");
    const auto* croc = engine::Resources::Load<game::DialogueCharacter>("Velt2_CharCroc");
    ASSERT_NE(croc, nullptr);

    // The trigger is played twice on purpose: a plain append would leave two entries, while the
    // test expects one.
    for (int run = 0; run < 2; ++run) {
        game::TriggerService::PlayTrigger("croc_unlocked");
        Step(5);
    }
    const auto& completed = game::InvestigateMenu::CompletedInspections;
    EXPECT_EQ(std::count(completed.begin(), completed.end(), "InspectionObject_Croc"), 1);
    // All three attributes are found together with the inspection, without a search by hand.
    EXPECT_EQ(game::SuspectService::GetSuspect(*croc).foundsAttributes, std::vector<bool>(3, true));
    EXPECT_EQ(std::count(completed.begin(), completed.end(), "velt2_InspectionObject_GuestBook"), 1)
        << "the preset's inspection is kept";
}

// --- the end of act 3 ---------------------------------------------------------------------------

TEST_F(VipTent, ActThreeEndsOnlyWhenAllFourDeductionsOfTheTentAreSolved) {
    const char* tent[] = {"Velt2_deduction_secrets_where", "Velt2_deduction_client", "Velt2_deduction_presents",
                          "Velt2_deduction_dodgy"};
    const auto solve = [](const char* deduction) {
        // Sets the stored answer directly, so no solving sequence starts by itself; the test plays
        // the conversation when it wants the check made.
        game::DeductionWordMenu::currentAnswers[deduction].Completed = true;
    };
    // Solves the first three of the four and leaves tent[3] open, one short of the end of the act.
    for (int i = 0; i < 3; ++i) solve(tent[i]);
    DialogueService::Instance->PlayConversation("velt2_ACT3_deduction_solved");
    TalkToTheEnd();
    EXPECT_FALSE(Flag("b_velt2_act4")) << "one deduction is still open";
    // This flag marks the unfinished state, and the second conversation has to clear it again.
    EXPECT_TRUE(Flag("b_velt2_act3_still_in_tent"));
    EXPECT_EQ(Area(), "Velt2_VIP_Interior");

    solve(tent[3]);
    // The same conversation is played again: its outcome depends on the deductions solved, not on
    // how often it was heard.
    DialogueService::Instance->PlayConversation("velt2_ACT3_deduction_solved");
    TalkToTheEnd();
    EXPECT_TRUE(Flag("b_velt2_act4"));
    EXPECT_TRUE(Flag("b_velt2_act4_start"));
    EXPECT_FALSE(Flag("b_velt2_act3_still_in_tent"));
    // The flags are set by the time the talk ends, but the move to the Reception still has to
    // load, so it is waited for last.
    WaitForArea("Reception");
}

// --- the load repair ----------------------------------------------------------------------------

TEST_F(VipTent, ASaveMadeInTheBedroomWhileActThreeRunsLoadsBackInThePavilion) {
    auto* door = Object("Door_ToBedroom")->GetComponent<game::DoorObject>();
    ASSERT_NE(door, nullptr);
    // A door is used through the same Talk interaction as a person.
    ASSERT_TRUE(door->DoAction(game::InteractObject::InteractType::Talk));
    WaitForArea("Velt2_Bedroom");
    // Within one unit of the door's place, so the detective came in by the door and not at some
    // other spot.
    EXPECT_LT(GroundDistance({-3.0f, 0.0f, 2.6f}), 1.0f) << "at the bedroom's door";

    game::SaveService::CreateSave(0);
    std::optional<game::GameSave> slot;
    game::SaveService::TryLoad(0, "", [&](bool, std::optional<game::GameSave> save) { slot = std::move(save); });
    ASSERT_TRUE(slot.has_value());
    // The save itself still names the bedroom, so the return to the pavilion has to happen during
    // the load.
    EXPECT_EQ(slot->CurrentInstance, "Velt2_Bedroom");
    game::SaveService::LoadingUpSaveFile(*slot);
    // No wait for the start of the load is needed here: the current area is the bedroom, so the
    // condition cannot hold until the load has changed it.
    WaitForArea("Velt2_VIP_Interior");
    // The act itself goes on; only the place is put right.
    EXPECT_TRUE(Flag("b_velt2_act3"));
    EXPECT_FALSE(Flag("b_velt2_act3_still_in_tent")) << "the repair clears the flag";
}

}  // namespace
