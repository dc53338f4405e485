// The HUD on the real services scene in a demo area: its buttons' corners and slide positions,
// the slide out and back with the menu service's HUD requests (and which requests a piece
// drops), taps on the pause and quack buttons through the input layer, and the marker's wiggle.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/DeviceEvents.h"
#include "engine/core/GameObject.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/UI/Scripts/Hud/ExclaimWiggle.h"
#include "game/UI/Scripts/Hud/HudElement.h"
#include "game/UI/Scripts/Hud/PauseOpenButton.h"
#include "game/UI/Scripts/Hud/QuackHudButton.h"
#include "game/Utility/TimeService.h"
#include "tests/support/ScreenPoint.h"
#include "tests/support/ServicesFixture.h"

namespace {

using game::HudElement;
using game::MenuService;

constexpr float kSlideSeconds = 0.3f;
// The extra 0.05 s carries a wait past the last frame of the slide, so a check at 0.35 s sees the
// piece at rest.
constexpr float kAfterSlide = kSlideSeconds + 0.05f;
// The pause menu takes no close until its own slide-in has ended.
constexpr float kPauseMenuOpening = 0.6f;

// The tests share one entered area whose HUD has already slid in, so each starts with the pieces
// shown. Taps go in as device events and pass through the input layer, while the slide cases call
// a piece directly.
class HudInArea : public menusvc::ServicesFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(EnterArea("TestMovementArea"));
        StepSeconds(kAfterSlide);  // the HUD has come in with the area
    }
    // Both flags are static and outlive the test. Left on, they would make pieces in the next test
    // drop requests.
    void TearDown() override {
        game::DialogueService::InDialogue = false;
        MenuService::CutsceneForceNoMenu = false;
    }

    // The result is dereferenced at once, so the name must belong to an object in the loaded
    // scene, active or not.
    static engine::GameObject& Object(const std::string& name) {
        return *engine::GameObject::FindIncludingInactive(name);
    }
    static HudElement& Slide(const std::string& name) { return *Object(name).GetComponent<HudElement>(); }
    static glm::vec2 At(const std::string& name) { return Slide(name).rectTransform->anchoredPosition(); }
    static engine::Color ImageColour(const std::string& name) {
        return Object(name).GetComponent<engine::Image>()->color();
    }
    static glm::vec2 MiddleOf(const std::string& name) {
        return testsupport::CentreOnScreen(*Object(name).GetComponent<engine::RectTransform>());
    }
    // The event is only queued by Push; the step that follows lets the input layer handle it. A
    // press and its release therefore fall in different frames.
    void PointerDown(glm::vec2 at) {
        engine().devices().Push({engine::DeviceEventKind::PointerDown, at.x, at.y, {}, 0});
        Step();
    }
    void PointerUp(glm::vec2 at) {
        engine().devices().Push({engine::DeviceEventKind::PointerUp, at.x, at.y, {}, 0});
        Step();
    }
    void Tap(const std::string& name) {
        PointerDown(MiddleOf(name));
        // The middle is worked out again for the release, so it still lands on the button if the
        // press has set it sliding.
        PointerUp(MiddleOf(name));
    }
};

// Positions are compared by distance, with a tolerance of 0.01, because a slide may end with a
// small rounding error.
MATCHER_P(IsAt, expected, "") { return glm::distance(arg, expected) < 0.01f; }

TEST_F(HudInArea, TheButtonsTakeTheirCornersScalesAndSlidePositions) {
    const auto& pause = *Object("PauseButton").GetComponent<engine::RectTransform>();
    EXPECT_EQ(pause.anchorMin(), glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(pause.anchorMax(), glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(pause.pivot(), glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(pause.localScale(), glm::vec3(1.3f));
    // With anchor and pivot both in the top right corner, positions are offsets from that corner.
    // Shown, the button sits 38 to the left and 30 down; hidden, it lies 545 to the right, outside
    // the canvas. The height is the same, so the slide is purely sideways.
    EXPECT_EQ(Slide("PauseButton").hidePosition, glm::vec2(545.0f, -30.0f));
    EXPECT_EQ(Slide("PauseButton").showPosition, glm::vec2(-38.0f, -30.0f));
    EXPECT_EQ(Object("QuackButton").transform()->localScale(), glm::vec3(1.3f));
    // The key prompt is of no use on a touch screen.
    EXPECT_FALSE(engine::GameObject::FindIncludingInactive("Prompt")->activeSelf());
    EXPECT_THAT(At("PauseButton"), IsAt(glm::vec2(-38.0f, -30.0f)));
}

TEST_F(HudInArea, ThePauseButtonOpensThePauseMenuAndTheHudSlidesOutAndBackOnRealTime) {
    Tap("PauseButton");
    EXPECT_TRUE(PauseMenuShows());
    EXPECT_TRUE(game::TimeService::_paused);
    // The game is paused by now, so being strictly between the two ends after 0.15 s shows that
    // the slide runs on real time.
    StepSeconds(kSlideSeconds / 2);
    const glm::vec2 halfway = At("PauseButton");
    EXPECT_GT(halfway.x, -38.0f);
    EXPECT_LT(halfway.x, 545.0f);
    StepSeconds(kSlideSeconds / 2 + 0.05f);
    EXPECT_THAT(At("PauseButton"), IsAt(Slide("PauseButton").hidePosition));
    EXPECT_THAT(At("QuackButton"), IsAt(Slide("QuackButton").hidePosition));

    // Escape has to wait for this, or the pause menu would ignore it and the HUD would never be
    // asked back.
    StepSeconds(kPauseMenuOpening);
    PressKey("escape");
    StepSeconds(kAfterSlide);
    EXPECT_FALSE(game::TimeService::_paused);
    EXPECT_THAT(At("PauseButton"), IsAt(Slide("PauseButton").showPosition));
    EXPECT_THAT(At("QuackButton"), IsAt(Slide("QuackButton").showPosition));
}

TEST_F(HudInArea, APressGreysTheButtonUntilThePointerLeaves) {
    auto& button = *Object("PauseButton").GetComponent<game::PauseOpenButton>();
    PointerDown(MiddleOf("PauseButton"));
    EXPECT_EQ(ImageColour("PauseButton"), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    // The pointer is over the button, yet a press alone does not set the entered flag.
    EXPECT_FALSE(button.IsMouseEntered);
    PointerUp(MiddleOf("PauseButton"));  // a lifted finger leaves the button
    EXPECT_EQ(ImageColour("PauseButton"), engine::Color::White());
}

TEST_F(HudInArea, TheQuackButtonHasTheDetectiveQuack) {
    int quacks = 0;
    game::PlayerUnit::OnQuack.Add([&] { ++quacks; });
    Tap("QuackButton");
    // One tap raises the event once, and the player cannot quack again straight away. The pause
    // menu staying shut shows that the tap reached only this button.
    EXPECT_EQ(quacks, 1);
    EXPECT_FALSE(game::PlayerUnit::Instance->CanQuack());
    EXPECT_FALSE(PauseMenuShows());
}

// Which hide (true) and show (false) requests a piece acts on.
struct SlideCase {
    // The name becomes the ending of the test's name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    bool hide;
    bool hideInDialogue;
    bool inDialogue;
    bool cutsceneForcesNoMenu;
    bool onMainMenu;
    // The expected result: true if the piece should reach the requested side, false if it should
    // stay where it was put.
    bool moves;
};

class HudSlides : public HudInArea, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(HudSlides, FollowTheRequestsItMayTake) {
    const SlideCase& c = GetParam();
    HudElement& piece = Slide("PauseButton");
    piece.HideInDialogue = c.hideInDialogue;
    // Start from the other side of the request.
    piece.rectTransform->setAnchoredPosition(c.hide ? piece.showPosition : piece.hidePosition);
    const glm::vec2 before = piece.rectTransform->anchoredPosition();
    // The states are set before the request is made, because they decide whether the piece takes
    // it.
    game::DialogueService::InDialogue = c.inDialogue;
    MenuService::CutsceneForceNoMenu = c.cutsceneForcesNoMenu;
    // Only the current area is swapped for the main menu's; no travel takes place, so the piece
    // under test stays loaded.
    if (c.onMainMenu)
        game::InstanceService::CurrentInstance = engine::Resources::Load<game::InstanceArea>("MainMenuArea");
    piece.Hiding(c.hide);
    StepSeconds(kAfterSlide);
    const glm::vec2 wanted = c.hide ? piece.hidePosition : piece.showPosition;
    EXPECT_THAT(piece.rectTransform->anchoredPosition(), IsAt(c.moves ? wanted : before));
}

// The rows cover three rules. In a conversation a piece moves, either way, only if HideInDialogue
// is set. While cutscene mode forces no menu, and on the main menu, shows are dropped but hides
// still go through. The first two rows are plain play, where both requests are obeyed.
INSTANTIATE_TEST_SUITE_P(
    Requests, HudSlides,
    ::testing::Values(SlideCase{"HideInPlay", true, false, false, false, false, true},
                      SlideCase{"ShowInPlay", false, false, false, false, false, true},
                      SlideCase{"HideInAConversationWhenItHidesThere", true, true, true, false, false, true},
                      SlideCase{"ShowInAConversationWhenItHidesThere", false, true, true, false, false, true},
                      SlideCase{"HideInAConversationWhenItStays", true, false, true, false, false, false},
                      SlideCase{"ShowInAConversationWhenItStays", false, false, true, false, false, false},
                      SlideCase{"ShowWhileCutsceneModeForcesNoMenu", false, true, false, true, false, false},
                      SlideCase{"HideWhileCutsceneModeForcesNoMenu", true, true, false, true, false, true},
                      SlideCase{"ShowOnTheMainMenu", false, true, false, false, true, false},
                      SlideCase{"HideOnTheMainMenu", true, true, false, false, true, true}),
    [](const ::testing::TestParamInfo<SlideCase>& param) { return std::string(param.param.name); });

TEST_F(HudInArea, APieceEnabledWhileAMenuIsOpenStartsHiddenAndOneDisabledHearsNothing) {
    Tap("PauseButton");
    StepSeconds(kPauseMenuOpening);
    engine::GameObject& quack = Object("QuackButton");
    quack.SetActive(false);
    // The piece is parked by hand, away from where a show request would take it, so hearing the
    // request would be visible as a move.
    Slide("QuackButton").rectTransform->setAnchoredPosition({0.0f, 0.0f});
    PressKey("escape");  // a show request the inactive piece does not hear
    StepSeconds(kAfterSlide);
    EXPECT_THAT(At("QuackButton"), IsAt(glm::vec2(0.0f, 0.0f)));

    Tap("PauseButton");
    quack.SetActive(true);
    // No time is stepped after enabling, so the piece must be put at its hide position at once
    // instead of sliding there.
    EXPECT_THAT(At("QuackButton"), IsAt(Slide("QuackButton").hidePosition));
}

TEST_F(HudInArea, TheMarkerWigglesOnRealTimeAndStandsStraightWhenDisabled) {
    engine::GameObject* marker = engine::GameObject::Create("Marker");
    auto* rect = marker->AddComponent<engine::RectTransform>();
    // The marker is switched off before the component is added, so `rectTransform` is already set
    // when the wiggle is first enabled.
    marker->SetActive(false);
    marker->AddComponent<game::ExclaimWiggle>()->rectTransform = rect;
    game::TimeService::SetPause(true);
    marker->SetActive(true);
    float largestTurn = 0.0f;
    // At 60 frames a second this watches 3 s, all of it with the game paused, so only real time
    // can turn the marker.
    for (int frame = 0; frame < 60 * 3; ++frame) {
        Step();
        const float z = rect->localEulerAngles().z;
        // Angles above 180 are read as turns the other way: 350 becomes -10, a turn of 10. Without
        // this a small turn to that side would count as nearly a full circle and break the upper
        // limit.
        largestTurn = std::max(largestTurn, std::abs(z > 180.0f ? z - 360.0f : z));
    }
    EXPECT_GT(largestTurn, 5.0f);
    EXPECT_LE(largestTurn, 32.5f);
    marker->SetActive(false);
    // Disabling must clear the rotation in the same call, as no frame is stepped before the check.
    EXPECT_EQ(rect->localEulerAngles(), glm::vec3(0.0f));
}

}  // namespace
