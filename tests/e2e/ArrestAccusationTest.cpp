// Act 4 on the demo content, started from the preset that the first three acts leave: the
// reception at night, the officer's accusation naming one, two or all three suspects, the flags it
// sets and the finale that shows exactly those; then, for the right accusation, the jetty and the
// closing monologue, the end screen and the credits to their end, with the save slot left as it
// was at the arrest.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/DeviceEvents.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Dialogue/DialogueCutscene.h"
#include "game/Dialogue/DialogueOptionButton.h"
#include "game/Dialogue/DialogueOptionMenu.h"
#include "game/Dialogue/DialogueService.h"
#include "engine/data/ResourceDatabase.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionSO.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"
#include "game/Gameplay/PlayerSystems/Inventory/InventoryItem.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/InstanceAreas/InstanceArea.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Saving/SaveService.h"
#include "game/UI/Scripts/CanvasFinder.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/Videos/ArrestVideoPlayer.h"
#include "game/Videos/EndStatsMenu.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScreenPoint.h"

namespace {

using game::BoolService;
using game::InstanceService;

bool InArea(const char* scene) {
    return InstanceService::CurrentInstance && InstanceService::CurrentInstance->sceneName == scene &&
           !InstanceService::LoadingScene;
}

class ActFour : public testsupport::EngineFixture {
protected:
    ActFour() : EngineFixture(CASEBOOK_SOURCE_CONTENT) {}

    void SetUp() override {
        LoadScene("Boot", R"({"objects": [
            {"name": "PlatformLoader", "components": [{"type": "PlatformLoader", "fields": {"platforms": ["AndroidPlatform"]}}]},
            {"name": "GameInit", "components": [{"type": "GameInit", "fields": {"areaToLoadTo": "Act4StartStage"}}]}]})");
        ASSERT_TRUE(StepUntil([] { return InArea("Reception"); }, 20)) << "the act-4 preset leads to the reception";
        Step(120);
        box = dynamic_cast<game::DialogueCutscene*>(game::CanvasFinder::Instance->cutscene.get());
        ASSERT_NE(box, nullptr);
    }
    template <class Done>
    bool StepUntil(Done done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Step();
        return done();
    }
    void Tap(glm::vec2 at = {960.0f, 60.0f}) {
        engine().devices().Push({engine::DeviceEventKind::PointerDown, at.x, at.y, {}, 0});
        Step();
        engine().devices().Push({engine::DeviceEventKind::PointerUp, at.x, at.y, {}, 0});
        Step();
    }
    bool OptionsOnOffer() const {
        return box->optionMenu && box->optionMenu->gameObject()->activeInHierarchy() &&
               !box->optionMenu->buttons.empty() && box->optionMenu->inputEnabled();
    }
    /// Taps on through the lines until options are on offer, then taps the option `row`.
    void Choose(std::size_t row) {
        for (int line = 0; line < 20 && !OptionsOnOffer(); ++line) {
            ASSERT_TRUE(StepUntil([this] { return box->CanContinue() || box->CanEnd() || OptionsOnOffer(); }, 8));
            if (!OptionsOnOffer()) Tap();
        }
        ASSERT_TRUE(StepUntil([this] { return OptionsOnOffer(); }, 2));
        ASSERT_LT(row, box->optionMenu->buttons.size());
        Tap(testsupport::CentreOnScreen(*box->optionMenu->buttons[row]->GetRectTransform()));
    }
    /// The officer takes the accusation once the culprit is written down in the journal.
    void CulpritWrittenDown() {
        game::DeductionWordMenu::currentAnswers["Velt2_deduction_culprit"].Completed = true;
    }
    void Accuse(const std::vector<std::size_t>& rows) {
        game::DialogueService::Instance->PlayConversation("velt2_ACT4_officer");
        for (const std::size_t row : rows) Choose(row);
    }
    /// Every save slot in the data folder with its bytes (the settings file is written at the end).
    static std::map<std::string, std::string> DataFiles() {
        std::map<std::string, std::string> files;
        if (!std::filesystem::exists(game::SaveService::PersistentDataPath)) return files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(game::SaveService::PersistentDataPath)) {
            if (!entry.is_regular_file() || entry.path().filename().string().rfind("SavegameData_", 0) != 0) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            files[entry.path().string()] = bytes.str();
        }
        return files;
    }
    static game::ArrestVideoPlayer* Finale() {
        engine::GameObject* found = engine::GameObject::FindIncludingInactive("Finale");
        return found ? found->GetComponent<game::ArrestVideoPlayer>() : nullptr;
    }

    game::DialogueCutscene* box = nullptr;
};

TEST_F(ActFour, TheReceptionAtNightHasItsPeopleAndTheOfficerWaitsForTheCulprit) {
    EXPECT_TRUE(BoolService::CheckBool("b_velt2_act4"));
    for (const char* present : {"Act4_BeaverMom", "Act4_Bunny", "Act4_Skunk", "Act4_Phone", "Act4_NightShade"})
        EXPECT_NE(engine::GameObject::Find(present), nullptr) << present;
    EXPECT_EQ(engine::GameObject::Find("NPC_BeaverMom"), nullptr) << "she paces the hall, not the office";

    // Before the culprit is written down the officer only waits: no option names anybody.
    game::DialogueService::Instance->PlayConversation("velt2_ACT4_officer");
    for (int line = 0; line < 8 && game::DialogueService::InDialogue; ++line) {
        StepUntil([this] { return box->CanEnd() || box->CanContinue() || !game::DialogueService::InDialogue; }, 8);
        EXPECT_FALSE(OptionsOnOffer());
        Tap();
    }
    Step(60);
    EXPECT_FALSE(game::DialogueService::InDialogue) << "the officer's waiting talk ends by itself";
    for (const char* flag : {"b_velt2_arrest_katja", "b_velt2_arrest_matilda", "b_velt2_arrest_arnaud",
                             "b_velt2_end_game_state"})
        EXPECT_FALSE(BoolService::CheckBool(flag)) << flag;
    EXPECT_TRUE(InArea("Reception"));
}

// The night's three talks hand out every word that the act-4 deductions ask for, beyond what the
// earlier acts left: each deduction can be solved once the talks are heard.
TEST_F(ActFour, TheTalksOfTheNightGiveEveryWordTheActFourDeductionsNeed) {
    const char* deductions[] = {"Velt2_deduction_culprit", "Velt2_deduction_parent", "Velt2_deduction_girlfriend"};
    const auto missing = [&deductions] {
        std::vector<std::string> words;
        for (const char* name : deductions) {
            const auto* deduction = engine::Resources::Load<game::DeductionSO>(name);
            EXPECT_NE(deduction, nullptr) << name;
            if (!deduction) continue;
            for (const game::InventoryItem* word : deduction->correctWordList)
                if (!word || !game::PlayerInventory::HasItem(word)) words.push_back(word ? word->name() : "(none)");
        }
        return words;
    };
    EXPECT_FALSE(missing().empty()) << "the act-4 words come from the night's talks";

    for (const char* talk : {"velt2_ACT4_beavermom_pacing", "velt2_ACT4_voicemail", "velt2_ACT4_bunny_ghost"}) {
        SCOPED_TRACE(talk);
        game::DialogueService::Instance->PlayConversation(talk);
        // Through the lines and the word popups that follow them, until the hall is free again.
        for (int tap = 0; tap < 40 && (game::DialogueService::InDialogue || game::MenuService::IsInMenu()); ++tap) {
            Step(90);
            Tap({960.0f, 300.0f});
        }
        ASSERT_TRUE(StepUntil([] { return !game::DialogueService::InDialogue && !game::MenuService::IsInMenu(); }, 5));
    }
    EXPECT_EQ(missing(), std::vector<std::string>{});
}

struct Accusation {
    const char* name;
    std::vector<std::size_t> rows;  // the options tapped: how many, then whom
    bool katja, matilda, arnaud;
    const char* still;
    const char* sound;
};

class TheAccusation : public ActFour, public ::testing::WithParamInterface<Accusation> {};

TEST_P(TheAccusation, SetsTheArrestFlagsEndsSavingAndTheFinaleShowsTheAccused) {
    const Accusation& c = GetParam();
    CulpritWrittenDown();
    Accuse(c.rows);
    ASSERT_TRUE(StepUntil([] { return BoolService::CheckBool("b_velt2_end_game_state"); }, 5));
    EXPECT_EQ(BoolService::CheckBool("b_velt2_arrest_katja"), c.katja);
    EXPECT_EQ(BoolService::CheckBool("b_velt2_arrest_matilda"), c.matilda);
    EXPECT_EQ(BoolService::CheckBool("b_velt2_arrest_arnaud"), c.arnaud);

    ASSERT_TRUE(StepUntil([] { return InArea("FinaleStage") && Finale() && Finale()->IsOn(); }, 15))
        << "the arrest changes to the finale stage that reads the flags";
    EXPECT_EQ(Finale()->arrestStillShot->spriteName(), c.still);
    EXPECT_EQ(Finale()->ArrestSound(), c.sound);
}

INSTANTIATE_TEST_SUITE_P(
    OneTwoOrThree, TheAccusation,
    ::testing::Values(Accusation{"Katja", {0, 0}, true, false, false, "Finale/ArrestKatja", "audio_velt2_arrest1"},
                      Accusation{"Arnaud", {0, 2}, false, false, true, "Finale/ArrestArnaud", "audio_velt2_arrest1"},
                      Accusation{"MatildaAndArnaud", {1, 2}, false, true, true, "Finale/ArrestMatildaArnaud",
                                 "audio_velt2_arrest2"},
                      Accusation{"KatjaAndMatilda", {1, 0}, true, true, false, "Finale/ArrestKatjaMatilda",
                                 "audio_velt2_arrest2"},
                      Accusation{"AllThree", {2}, true, true, true, "Finale/ArrestAll", "audio_velt2_arrest3"}),
    [](const ::testing::TestParamInfo<Accusation>& tried) { return std::string(tried.param.name); });

TEST_F(ActFour, AfterTheArrestTheJettyTheEndScreenAndTheCreditsRunToTheirEndAndNothingIsSaved) {
    InstanceService::CheckForAutoSave(true);
    Step(30);
    const auto savedAtTheArrest = DataFiles();
    ASSERT_FALSE(savedAtTheArrest.empty()) << "the slot holds the game as it was before the arrest";

    CulpritWrittenDown();
    Accuse({1, 2});
    ASSERT_TRUE(StepUntil([] { return InArea("FinaleStage"); }, 15));
    InstanceService::CheckForAutoSave(true);  // even a forced save writes nothing now

    // The finale plays to its end and the jetty follows, where the closing monologue lights the
    // lantern again.
    ASSERT_TRUE(StepUntil([] { return InArea("FinaleJetty"); }, 60)) << "the finale leads on to the jetty";
    ASSERT_TRUE(StepUntil([] { return game::DialogueService::InDialogue; }, 5)) << "the monologue starts by itself";
    for (int line = 0; line < 6 && !InArea("EndScreen"); ++line) {
        StepUntil([this] { return box->CanContinue() || box->CanEnd() || !game::DialogueService::InDialogue; }, 8);
        if (const engine::GameObject* glow = engine::GameObject::FindIncludingInactive("Lantern/Glow")) {
            EXPECT_TRUE(glow->activeSelf()) << "the monologue's first line lights the lantern";
        }
        Tap();
    }
    ASSERT_TRUE(StepUntil([] { return InArea("EndScreen") && game::EndStatsMenu::On; }, 15));

    // The end screen: its profiles revealed, continue leads to the credits, which roll to the end.
    Step(60 * 6);
    game::EndStatsMenu* screen =
        engine::GameObject::FindIncludingInactive("EndScreenCanvas/EndStats")->GetComponent<game::EndStatsMenu>();
    Tap(testsupport::CentreOnScreen(*screen->continueButton->GetRectTransform()));
    ASSERT_TRUE(StepUntil([] { return InArea("EndCredits"); }, 10));
    EXPECT_FALSE(BoolService::CheckBool("b_velt2_act4_after_credits"));
    ASSERT_TRUE(StepUntil([] { return BoolService::CheckBool("b_velt2_act4_after_credits"); }, 90))
        << "the credits reach their end";
    ASSERT_TRUE(StepUntil([] { return InArea("MainMenu"); }, 15)) << "and change to their end area, the title";
    Step(60);

    EXPECT_TRUE(BoolService::CheckBool("b_velt2_end_game_state"));
    EXPECT_EQ(DataFiles(), savedAtTheArrest) << "nothing is saved after the arrest";
}

}  // namespace
