// The front end's small pieces on the real services scene: the end card's fade on real time, the
// user-name label's fade-in on game time, and the phone's main-menu scale.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichText.h"
#include "game/UI/Scripts/Credits/FadeTheEnd.h"
#include "game/UI/Scripts/MainMenu/GamertagText.h"
#include "game/UI/Scripts/MainMenu/ScaleMainMenuMobile.h"
#include "game/Utility/TimeService.h"
#include "tests/support/ServicesFixture.h"

namespace {

class MainMenuPieces : public menusvc::ServicesFixture {};

TEST_F(MainMenuPieces, TheEndCardFadesInHoldsAndFadesOutOnRealTime) {
    game::TimeService::SetPause(true);  // the card runs whatever the game's clock does
    engine::GameObject* card = engine::GameObject::Create("TheEnd");
    auto* group = card->AddComponent<engine::CanvasGroup>();
    group->setAlpha(0.0f);
    // The group is handed over before the first frame runs, so the fade has its target from the
    // start.
    card->AddComponent<game::FadeTheEnd>()->canvasGroup = group;
    Step();
    StepSeconds(1.25);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.05f) << "half way through the 2.5 s fade-in";
    StepSeconds(2.5);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f) << "held";
    // 1.25 + 2.5 + 1.75 = 5.5 s in all. Half way through a 1 s fade-out means it began at 5.0 s,
    // so the card is held for 2.5 s after its 2.5 s fade-in.
    StepSeconds(1.75);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.05f) << "half way through the 1 s fade-out";
    card->SetActive(false);
    const float stopped = group->alpha();
    card->SetActive(true);
    // A full second would finish the fade if it went on, so an unchanged alpha shows that
    // switching the card on again doesn't resume it.
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(group->alpha(), stopped) << "disabling the card stops the fade where it stands";
}

TEST_F(MainMenuPieces, TheUserNameFadesInOnGameTimeAfterItsWait) {
    engine::GameObject* label = engine::GameObject::Create("Gamertag");
    auto* text = label->AddComponent<engine::RichText>();
    // A text that must disappear, so the empty string below shows that the component really wrote
    // to the label.
    text->setText("before the name");
    label->AddComponent<game::GamertagText>();
    Step();
    EXPECT_EQ(text->text(), "") << "the phone's platform has no user name to show";
    EXPECT_FLOAT_EQ(text->alpha(), 0.0f);
    StepSeconds(1.3);
    EXPECT_FLOAT_EQ(text->alpha(), 0.0f) << "still waiting its 1.4 s";
    game::TimeService::SetPause(true);
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(text->alpha(), 0.0f) << "the wait is on game time";
    game::TimeService::SetPause(false);
    // The first 0.1 s completes the wait, 1.3 + 0.1 = 1.4 s, as the paused second didn't count.
    // The sixth of a second after it gives 3 / 6 = 0.5 alpha.
    StepSeconds(0.1 + 1.0 / 6.0);
    EXPECT_NEAR(text->alpha(), 0.5f, 0.1f) << "3 alpha a second";
    // Another 0.25 s would add 0.75 to the half already there; alpha stops at 1.
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(text->alpha(), 1.0f);
}

TEST_F(MainMenuPieces, ThePhonesMainMenuIsEnlargedWhenItStarts) {
    engine::GameObject* menu = engine::GameObject::Create("StartMenu");
    menu->AddComponent<game::ScaleMainMenuMobile>();
    Step();
    EXPECT_EQ(menu->transform()->localScale(), glm::vec3(1.3f));
}

}  // namespace
