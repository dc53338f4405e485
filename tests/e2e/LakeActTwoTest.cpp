// The Lake in act 2, played on the real scenes: the ghost tour on the jetty only while the ghost
// is the talk of the camp, its end in the ghost video with the one fright it gives, the clue
// words the lake hands over for its four deductions, and the end of the act once they are solved
// (the flags of act 3 and the change to the VIP tent). The lake starts from the act-2 preset save
// that the segment's boot scene loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Dialogue/BaseDialogue.h"
#include "game/Dialogue/DialogueOptionButton.h"
#include "game/Dialogue/DialogueOptionMenu.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/PlayerSystems/Achievements/AchievementService.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionSO.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"
#include "game/Gameplay/PlayerSystems/Inventory/InventoryItem.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Interaction/ChangeSanatoriumWindow.h"
#include "game/Interaction/InteractObject.h"
#include "game/Saving/SaveService.h"
#include "game/Triggers/Sequences/TriggerService.h"
#include "game/Videos/VideoPlay.h"
#include "tests/support/ReceptionFixture.h"
#include "tests/support/ScreenPoint.h"

namespace {

using game::BoolService;
using game::DialogueService;
using game::InstanceService;

constexpr const char* kLakeDeductions[] = {"Velt2_deduction_lantern_jetty", "Velt2_deduction_disguise",
                                           "Velt2_deduction_lair", "Velt2_deduction_ritual"};

class LakeActTwo : public testsupport::ReceptionFixture {
protected:
    LakeActTwo() : ReceptionFixture("Scene_Boot_Lake") {}

    void SetUp() override {
        ReceptionFixture::SetUp();
        if (HasFatalFailure()) return;
        // The segment's own start: the preset save the act-2 boot stage loads.
        game::SaveService::LoadSave("act2Lake");
        ASSERT_TRUE(StepUntil([] { return InstanceService::LoadingScene; }, 2));
        WaitForTheLake();
    }
    void WaitForTheLake() {
        ASSERT_TRUE(StepUntil([] { return !InstanceService::LoadingScene; }, 15));
        ASSERT_EQ(InstanceService::CurrentInstance->sceneName, "Lake");
        player = game::PlayerUnit::Instance.get();
        Step(90);
    }
    void ReenterTheLake() {
        InstanceService::ChangeInstance(engine::Resources::Load<game::InstanceArea>("Lake"), glm::vec3(-9, 0.5f, 2.6f), -1,
                                        false, std::nullopt, true);
        ASSERT_TRUE(StepUntil([] { return InstanceService::LoadingScene; }, 2));
        WaitForTheLake();
    }
    static bool Shows(const std::string& object) {
        const engine::GameObject* found = engine::GameObject::FindIncludingInactive(object);
        return found && found->activeInHierarchy();
    }
    static game::BaseDialogue* Box() { return DialogueService::Instance->CurrentDialogue.get(); }
    static std::vector<std::string> Options() {
        std::vector<std::string> texts;
        game::BaseDialogue* box = Box();
        if (!box || !box->optionMenu || !box->optionMenu->gameObject()->activeInHierarchy()) return texts;
        for (const game::BaseButton* button : box->optionMenu->buttons)
            texts.push_back(static_cast<const game::DialogueOptionButton*>(button)->text->text());
        return texts;
    }
    void TapScreen(glm::vec2 at = {960.0f, 60.0f}) {
        engine().devices().Push({engine::DeviceEventKind::PointerDown, at.x, at.y, {}, 0});
        Step();
        engine().devices().Push({engine::DeviceEventKind::PointerUp, at.x, at.y, {}, 0});
        Step();
    }
    static bool GhostVideoPlays() {
        const engine::GameObject* tour = engine::GameObject::FindIncludingInactive("GhostTour");
        return tour && tour->GetComponent<game::VideoPlay>()->IsPlaying();
    }
    /// Plays the talk of `interact` to its end (or into the ghost video, which a tap would skip),
    /// taking the option `choice` wherever options show.
    void TalkThrough(const std::string& interact, const std::string& choice) {
        auto* target = engine::GameObject::Find(interact)->GetComponent<game::InteractObject>();
        ASSERT_TRUE(target->DoAction(game::InteractObject::InteractType::Talk));
        for (int turn = 0; turn < 40 && DialogueService::InDialogue; ++turn) {
            StepUntil([] { return !DialogueService::InDialogue || (Box() && (Box()->CanContinue() || Box()->CanEnd())) ||
                                  !Options().empty() || GhostVideoPlays(); }, 5);
            if (GhostVideoPlays()) return;
            const std::vector<std::string> offered = Options();
            if (offered.empty()) {
                TapScreen();
                continue;
            }
            Step(30);  // the options slide in before they take a tap
            game::BaseDialogue* box = Box();
            bool chosen = false;
            for (std::size_t i = 0; i < offered.size() && !chosen; ++i) {
                if (offered[i] != choice) continue;
                TapScreen(testsupport::CentreOnScreen(*box->optionMenu->buttons[i]->GetRectTransform()));
                chosen = true;
            }
            ASSERT_TRUE(chosen) << "no option \"" << choice << "\" on offer";
        }
        ASSERT_FALSE(DialogueService::InDialogue && !GhostVideoPlays()) << interact << "'s talk did not end";
    }
    static int Owned(const std::string& word) { return game::PlayerInventory::GetItemCount(word); }
};

TEST_F(LakeActTwo, TheGhostTourWaitsOnTheJettyAtNightInActTwoOnly) {
    struct Case {
        const char* when;
        bool act2, act3, tour;
    };
    for (const Case& c : {Case{"act 2", true, false, true}, Case{"act 3", true, true, false},
                          Case{"before act 2", false, false, false}}) {
        SCOPED_TRACE(c.when);
        BoolService::SetBool("b_act2_start", c.act2);
        BoolService::SetBool("b_velt2_act3", c.act3);
        ReenterTheLake();
        EXPECT_EQ(Shows("NPC_Pigeon"), c.tour);
        EXPECT_EQ(Shows("NightVeil"), c.tour) << "the tour's night at the lake";
        EXPECT_TRUE(Shows("velt2_JettyHook") && Shows("LakeHut") && Shows("NPC_Capy")) << "the lake's other clues stay";
        if (c.tour) Screenshot("act2_lake_night");
    }
}

TEST_F(LakeActTwo, TheTourEndsInTheGhostVideoAndFrightensTheDetectiveOnce) {
    EXPECT_FALSE(game::AchievementService::IsUnlocked("Achievement.Scared"));
    TalkThrough("NPC_Pigeon/Interact", "I have seen enough");
    auto* video = engine::GameObject::FindIncludingInactive("GhostTour")->GetComponent<game::VideoPlay>();
    ASSERT_TRUE(StepUntil([video] { return video->IsPlaying(); }, 3)) << "the tour ends in the ghost video";
    EXPECT_TRUE(game::AchievementService::IsUnlocked("Achievement.Scared"));
    EXPECT_EQ(Owned("Word_Show"), 1);
    EXPECT_EQ(Owned("Word_Haunting"), 1);
    Screenshot("act2_ghost_video");
    ASSERT_TRUE(StepUntil([video] { return !video->IsPlaying(); }, 30));
    ASSERT_TRUE(StepUntil([] { return !DialogueService::InDialogue; }, 5));
    Step(180);

    // The next tour starts again at its closing line; the fright and the words come once.
    const auto before = game::AchievementService::Save();
    TalkThrough("NPC_Pigeon/Interact", "");
    ASSERT_TRUE(StepUntil([video] { return video->IsPlaying(); }, 3)) << "the closing line leads to the video again";
    EXPECT_TRUE(game::AchievementService::Save() == before) << "no second unlock";
    EXPECT_EQ(Owned("Word_Show"), 1) << "the words are not handed over twice";
}

TEST_F(LakeActTwo, EveryLakeDeductionCanBeFilledWithWordsFoundAtTheLake) {
    // The lake's clue sources in play order: Katja's talk (boat and hut), her inspection aside, the
    // jetty's hook, the hut opened by its lock, the ghost tour's patter.
    for (const char* source : {"katja_gives_name", "katja_gives_rower", "katja_gives_hut", "jetty_gives_cloak",
                               "hut_gives_oars", "tour_give_words"}) {
        game::TriggerService::PlayTrigger(source);
        Step(30);
    }
    for (const char* name : kLakeDeductions) {
        SCOPED_TRACE(name);
        const auto* deduction = engine::Resources::Load<game::DeductionSO>(name);
        ASSERT_NE(deduction, nullptr);
        if (std::string(name) != "Velt2_deduction_lantern_jetty") {  // the lantern's shows from act 1 on
            ASSERT_NE(deduction->showCheck, nullptr);
            EXPECT_TRUE(deduction->showCheck->Output()) << "it shows in act 2";
        }
        for (const game::InventoryItem* word : deduction->correctWordList)
            EXPECT_EQ(Owned(word->assetName()), 1) << word->assetName();
        ASSERT_NE(deduction->OnCompleteConversation, nullptr);
        EXPECT_EQ(deduction->OnCompleteConversation->assetName(), "ACT2_lake_deduction_done");
    }
}

TEST_F(LakeActTwo, SolvingTheLastLakeDeductionEndsTheActAndLeavesForTheTent) {
    // Three solved: the thought after a solution only notes the progress.
    game::DeductionWordMenu::AnswerStore sheets = game::DeductionWordMenu::Save();
    for (const char* name : kLakeDeductions) {
        if (std::string(name) == "Velt2_deduction_ritual") continue;
        sheets[name].Completed = true;
    }
    game::DeductionWordMenu::Load(&sheets);
    DialogueService::Instance->PlayConversation("ACT2_lake_deduction_done");
    for (int i = 0; i < 10 && DialogueService::InDialogue; ++i) {
        Step(60);
        TapScreen();
    }
    ASSERT_FALSE(DialogueService::InDialogue);
    EXPECT_FALSE(BoolService::CheckBool("b_velt2_act3"));
    EXPECT_EQ(InstanceService::CurrentInstance->sceneName, "Lake");

    // The fourth: the detective sums up the lake, act 3 begins and the door to the tent opens.
    sheets["Velt2_deduction_ritual"].Completed = true;
    game::DeductionWordMenu::Load(&sheets);
    int changes = 0;
    InstanceService::Instance->FinishedLoadingScene.Add([&changes] { ++changes; });
    DialogueService::Instance->PlayConversation("ACT2_lake_deduction_done");
    for (int i = 0; i < 10 && DialogueService::InDialogue; ++i) {
        Step(60);
        TapScreen();
    }
    ASSERT_FALSE(DialogueService::InDialogue);
    Step(5);
    for (const char* flag : {"b_velt2_act3", "b_velt2_act3_start", "b_velt2_act3_still_in_tent"})
        EXPECT_TRUE(BoolService::CheckBool(flag)) << flag;
    ASSERT_TRUE(StepUntil([] { return InstanceService::LoadingScene; }, 3)) << "the area changes";
    StepUntil([] { return !InstanceService::LoadingScene; }, 15);
    EXPECT_EQ(InstanceService::CurrentInstance->sceneName, "Velt2_VIP_Interior");
    EXPECT_NEAR(game::PlayerUnit::Instance->transform()->position().z, -3.5f, 0.5f) << "at the tent's entrance";
}

TEST_F(LakeActTwo, TheSanatoriumWindowAcrossTheLakeLightsInTheLateNightOnly) {
    struct Case {
        const char* flag;
        bool lit;
    };
    for (const Case& c : {Case{"", false}, Case{"b_velt2_act4", true}, Case{"b_velt2_freddy_drama", true}}) {
        SCOPED_TRACE(c.flag);
        BoolService::SetBool("b_velt2_act4", std::string(c.flag) == "b_velt2_act4");
        BoolService::SetBool("b_velt2_freddy_drama", std::string(c.flag) == "b_velt2_freddy_drama");
        ReenterTheLake();
        auto* window = engine::GameObject::Find("Sanatorium/Window")->GetComponent<game::ChangeSanatoriumWindow>();
        EXPECT_EQ(window->meshRenderer->sprite == window->lightWindowMat, c.lit);
        EXPECT_EQ(Shows("Sanatorium/Window/Rays"), c.lit);
    }
}

}  // namespace
