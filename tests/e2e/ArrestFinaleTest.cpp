// The end of the case on the demo content: the arrest finale plays the police, the accused
// suspects' videos in slot order, the still of the accused and the detective's closing video,
// for one, two or three accused, and leads on to the jetty (at once when it is skipped); the end screen reveals the profiles, closes once however often
// continue is pressed, marks the game finished and changes to the end credits, and neither it
// nor the credits has the HUD's buttons floating over it. A cutscene video whose clip is damaged
// is skipped as if it had ended.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/core/DeviceEvents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Dialogue/VoiceOverService.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"
#include "game/InstanceAreas/InstanceArea.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Triggers/Sequences/SequenceTrigger.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/Utility/SettingsService.h"
#include "game/Videos/ArrestVideoPlayer.h"
#include "game/Videos/EndStatsMenu.h"
#include "game/Videos/VideoPlay.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScreenPoint.h"

namespace {

using Shot = game::ArrestVideoPlayer::VideoShot;

class EndOfTheCase : public testsupport::EngineFixture {
protected:
    EndOfTheCase() : EngineFixture(CASEBOOK_SOURCE_CONTENT) {
        auto backend = std::make_unique<engine::SoftwareBackend>();
        software_ = backend.get();
        engine().Get<engine::RenderSystem>().SetBackend(std::move(backend));
    }
    void SetUp() override {
        LoadScene("Boot", R"({"objects": [
            {"name": "PlatformLoader", "components": [{"type": "PlatformLoader", "fields": {"platforms": ["AndroidPlatform"]}}]},
            {"name": "GameInit", "components": [{"type": "GameInit", "fields": {"areaToLoadTo": "TestMovementArea"}}]}]})");
        ASSERT_TRUE(StepUntil([] { return game::InstanceService::CurrentInstance &&
                                          game::InstanceService::CurrentInstance->sceneName == "TestMovementArea" &&
                                          !game::InstanceService::LoadingScene; }, 15));
        Step(180);
    }
    void GoTo(const char* area) {
        ASSERT_TRUE(StepUntil([] { return !game::InstanceService::LoadingScene; }, 10));
        Step(180);  // the reveal after the last change
        game::InstanceService::ChangeInstance(engine::Resources::Load<game::InstanceArea>(area), glm::vec3(0.0f), -1,
                                              false, std::nullopt, true);
    }
    template <class T>
    static T* Find(const std::string& object) {
        engine::GameObject* found = engine::GameObject::FindIncludingInactive(object);
        return found ? found->GetComponent<T>() : nullptr;
    }
    // Whether any of the HUD's buttons can be seen: the screen at each button's centre differs
    // when the HUD is taken away. The HUD comes back afterwards.
    bool HudSeen() {
        engine::GameObject* hud = engine::GameObject::Find("Services/HudCanvas");
        if (!hud) return false;
        std::vector<glm::ivec2> centres;
        for (const char* button : {"PauseButton", "QuackButton", "JournalButton", "HintButton"})
            if (auto* rect = Find<engine::RectTransform>(std::string("Services/HudCanvas/") + button))
                centres.emplace_back(testsupport::CentreOnScreen(*rect));
        const auto drawn = [&] {
            Step();
            std::vector<glm::u8vec4> pixels;
            for (const glm::ivec2 centre : centres) pixels.push_back(software_->PixelAt(centre.x, centre.y));
            return pixels;
        };
        const auto withHud = drawn();
        hud->SetActive(false);
        const auto withoutHud = drawn();
        hud->SetActive(true);
        return withHud != withoutHud;
    }
    engine::SoftwareBackend* software_ = nullptr;
};

struct Accused {
    bool katja, matilda, arnaud;
    std::vector<Shot> videos;  // the slot videos that play, in order
    const char* still;
    const char* sound;
};

TEST_F(EndOfTheCase, TheFinalePlaysThePoliceTheAccusedInSlotOrderTheStillAndTheDuck) {
    const Accused cases[] = {
        {false, false, true, {Shot::Boris}, "Finale/ArrestArnaud", "audio_velt2_arrest1"},
        {true, true, false, {Shot::Manfred, Shot::Sophie}, "Finale/ArrestKatjaMatilda", "audio_velt2_arrest2"},
        {true, true, true, {Shot::Manfred, Shot::Sophie, Shot::Boris}, "Finale/ArrestAll", "audio_velt2_arrest3"},
    };
    for (const Accused& c : cases) {
        SCOPED_TRACE(c.sound);
        game::BoolService::SetBool("b_velt2_arrest_katja", c.katja);
        game::BoolService::SetBool("b_velt2_arrest_matilda", c.matilda);
        game::BoolService::SetBool("b_velt2_arrest_arnaud", c.arnaud);
        GoTo("FinaleStage");
        ASSERT_TRUE(StepUntil([] { return Find<game::ArrestVideoPlayer>("Finale") &&
                                          Find<game::ArrestVideoPlayer>("Finale")->IsOn(); }, 10));
        game::ArrestVideoPlayer* finale = Find<game::ArrestVideoPlayer>("Finale");
        game::SequenceTrigger* trigger = Find<game::SequenceTrigger>("velt2_finale");
        EXPECT_EQ(finale->ArrestSound(), c.sound);
        EXPECT_EQ(finale->arrestStillShot->spriteName(), c.still);

        std::vector<Shot> slotVideos;
        bool stillSeen = false;
        std::string subtitles;
        int finished = 0;
        finale->OnFinished.Add([&finished] { ++finished; });
        Shot last = Shot::Police;
        for (int frame = 0; frame < 60 * 40 && finale->IsOn(); ++frame) {
            Step();
            const Shot now = finale->CurrentShot();
            if (now != last && (now == Shot::Manfred || now == Shot::Sophie || now == Shot::Boris) &&
                engine::GameObject::FindIncludingInactive("Finale/" + std::string(now == Shot::Manfred ? "Katja"
                                                                                  : now == Shot::Sophie ? "Matilda"
                                                                                                        : "Arnaud"))
                    ->activeSelf())
                slotVideos.push_back(now);
            if (now == Shot::Arrest) stillSeen = stillSeen || finale->arrestStillShot->gameObject()->activeSelf();
            const std::string& shown = game::MenuService::Instance->videoSubtitles->text();
            if (!shown.empty() && subtitles.find(shown) == std::string::npos) subtitles += shown + "|";
            last = now;
        }
        EXPECT_FALSE(finale->IsOn()) << "the finale ends with the duck's video";
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(slotVideos, c.videos);
        EXPECT_TRUE(stillSeen);
        EXPECT_NE(subtitles.find("The case of the lantern is closed."), std::string::npos) << subtitles;
        EXPECT_NE(subtitles.find("You are under arrest!"), std::string::npos) << subtitles;
        EXPECT_NE(subtitles.find("And I can finally have my holiday."), std::string::npos) << subtitles;
        EXPECT_FALSE(finale->gameObject()->activeSelf());
        EXPECT_FALSE(trigger->enabled()) << "the finale's end ends its sequence";

        // A line that ends after the finale voices no further finale line.
        game::VoiceOverService::OnLineFinished.Invoke();
        EXPECT_EQ(game::MenuService::Instance->videoSubtitles->text(), "");

        // The end of the finale leads on to the jetty (whose closing monologue plays once).
        ASSERT_TRUE(StepUntil([] { return game::InstanceService::CurrentInstance->sceneName == "FinaleJetty" &&
                                          !game::InstanceService::LoadingScene; }, 10));
        Step(30);
        if (game::DialogueService::InDialogue) game::DialogueService::EndConversationEarly();
        Step(60);
    }
}

// Skipping the finale's sequence skips the finale: the game goes on to the jetty at once.
TEST_F(EndOfTheCase, SkippingTheFinaleSequenceGoesOnToTheJetty) {
    game::BoolService::SetBool("b_velt2_arrest_matilda", true);
    GoTo("FinaleStage");
    ASSERT_TRUE(StepUntil([] { return Find<game::ArrestVideoPlayer>("Finale") &&
                                      Find<game::ArrestVideoPlayer>("Finale")->IsOn(); }, 10));
    Find<game::SequenceTrigger>("velt2_finale")->Kill(true);
    ASSERT_TRUE(StepUntil([] { return game::InstanceService::CurrentInstance->sceneName == "FinaleJetty" &&
                                      !game::InstanceService::LoadingScene; }, 5));
}

// With nobody accused the chain goes from the police straight to a still without a picture. With
// no time on the still, the detective's video starts while the first line is still spoken: the
// detective's lines take over the subtitles and keep them.
TEST_F(EndOfTheCase, WithNobodyAccusedThePoliceLeadStraightToAnEmptyStillAndTheDucksLineStays) {
    for (const char* flag : {"b_velt2_arrest_katja", "b_velt2_arrest_matilda", "b_velt2_arrest_arnaud"})
        game::BoolService::SetBool(flag, false);
    GoTo("FinaleStage");
    ASSERT_TRUE(StepUntil([] { return Find<game::ArrestVideoPlayer>("Finale") &&
                                      Find<game::ArrestVideoPlayer>("Finale")->IsOn(); }, 10));
    game::ArrestVideoPlayer* finale = Find<game::ArrestVideoPlayer>("Finale");
    EXPECT_EQ(finale->arrestStillShot->spriteName(), "");
    EXPECT_EQ(finale->ArrestSound(), "audio_velt2_arrest1");
    finale->_arrestMax = 0.0f;
    std::set<Shot> seen;
    const std::string& shown = game::MenuService::Instance->videoSubtitles->text();
    ASSERT_TRUE(StepUntil([&] {
        seen.insert(finale->CurrentShot());
        return finale->CurrentShot() == Shot::Duck;
    }, 10));
    EXPECT_EQ(seen, (std::set<Shot>{Shot::Police, Shot::Arrest, Shot::Duck}));
    EXPECT_EQ(shown, "And I can finally have my holiday.");
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        ASSERT_TRUE(shown == "And I can finally have my holiday." || shown == "The lantern goes back over the jetty tonight.")
            << "frame " << frame << ": " << shown;
    }
}

TEST_F(EndOfTheCase, TheEndScreenRevealsTheProfilesClosesOnceAndLeadsToTheCredits) {
    game::SettingsService::FinishedGame = false;
    GoTo("EndScreen");
    ASSERT_TRUE(StepUntil([] { return game::EndStatsMenu::On; }, 10));
    game::EndStatsMenu* screen = Find<game::EndStatsMenu>("EndScreenCanvas/EndStats");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(game::MenuService::IsInMenu());
    EXPECT_FALSE(game::MenuService::PauseMenuUsable);
    Tap({960, 540});
    EXPECT_FALSE(screen->IsClosing()) << "no input before the reveal has ended";

    Step(60 * 5);
    EXPECT_NEAR(screen->manfredGroup->alpha(), 0.0f, 0.01f);
    EXPECT_NEAR(screen->borisProfile->anchoredPosition().y, game::EndStatsMenu::kProfileY, 0.5f);
    EXPECT_NEAR(screen->promptGroup->alpha(), 1.0f, 0.01f);
    EXPECT_FALSE(HudSeen()) << "the end screen covers the HUD";

    const glm::vec2 continueAt = testsupport::CentreOnScreen(*screen->continueButton->GetRectTransform());
    int areaChanges = 0;
    game::InstanceService::Instance->FinishedLoadingScene.Add([&areaChanges] { ++areaChanges; });
    Tap(continueAt);
    EXPECT_TRUE(screen->IsClosing());
    Tap(continueAt);
    EXPECT_TRUE(game::SettingsService::FinishedGame);
    ASSERT_TRUE(StepUntil([] { return engine::GameObject::Find("CreditsCanvas") != nullptr; }, 10));
    Step(30);
    EXPECT_EQ(areaChanges, 1) << "pressing continue twice closes it once";
    EXPECT_FALSE(game::EndStatsMenu::On);
    EXPECT_EQ(game::InstanceService::CurrentInstance->sceneName, "EndCredits");
}

TEST_F(EndOfTheCase, TheEndCreditsCoverTheHud) {
    GoTo("EndCredits");
    ASSERT_TRUE(StepUntil([] { return !game::InstanceService::LoadingScene; }, 10));
    Step(60);  // the area has faded in and the HUD been told to show
    EXPECT_FALSE(HudSeen());
}

TEST_F(EndOfTheCase, AGhostVideoWithADamagedClipIsSkippedAndFinishesTwoSecondsLater) {
    GoTo("GhostTourStage");
    ASSERT_TRUE(StepUntil([] { return Find<game::VideoPlay>("GhostTour") != nullptr; }, 10));
    game::VideoPlay* video = Find<game::VideoPlay>("GhostTour");
    engine::VideoClip damaged;
    damaged.file = "video/does_not_exist.mkv";
    video->videoPlayer->clip = &damaged;
    int finished = 0;
    video->OnFinished.Add([&finished] { ++finished; });
    video->Play();
    Step(3);
    EXPECT_FALSE(video->IsPlaying()) << "a clip that cannot be played counts as ended";
    EXPECT_EQ(finished, 0) << "a ghost video signals its end late";
    Step(125);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(engine::GameObject::FindIncludingInactive("Services/SubtitleCanvas/SubtitlePanel")->activeSelf());
}

}  // namespace
