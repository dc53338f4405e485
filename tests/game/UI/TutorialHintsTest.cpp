// The loading screen's duck facts, the tapping hand and the movement prompt box, on small scenes: every fact once per
// cycle, a new cycle never opening with the fact just shown; the hand's taps and rings, and its
// return to where it started when switched off.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/UI/Scripts/Hud/Tutorial/AnimatePointerFinger.h"
#include "game/Triggers/Sequences/CustomCommands/ShowMoveTutorialCommand.h"
#include "game/UI/Scripts/Hud/Tutorial/DuckFact.h"
#include "game/UI/Scripts/Hud/Tutorial/TutorialBox.h"
#include "tests/support/EngineFixture.h"

namespace {

class TutorialHints : public testsupport::EngineFixture {
protected:
    /// Shows the fact panel `times` times, as loading screens do, and gives the keys it showed.
    std::vector<std::string> ShowFacts(const std::string& keys, int times) {
        LoadScene("Facts", R"({"objects": [{"name": "Fact", "active": false, "components": [
            {"type": "RichText"}, {"type": "LocalizableTMPText"},
            {"type": "DuckFact", "fields": {"text": "Fact", "factKeys": )" + keys + "}}]}]}");
        engine::GameObject* panel = engine::GameObject::FindIncludingInactive("Fact");
        std::vector<std::string> shown;
        for (int time = 0; time < times; ++time) {
            panel->SetActive(true);
            shown.push_back(panel->GetComponent<game::LocalizableTMPText>()->Key());
            panel->SetActive(false);
        }
        return shown;
    }
};

TEST_F(TutorialHints, EachCycleShowsEveryFactOnceAndNeverOpensWithTheFactJustShown) {
    const std::vector<std::string> shown = ShowFacts(R"(["A", "B", "C"])", 30);
    // The first cycle has all three; a cycle after one opens without the last fact, so it holds
    // the other two and then starts the next cycle.
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.begin() + 3).size(), 3u);
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]) << "at " << i;
    bool sawNewOrder = false;
    for (std::size_t i = 3; i + 2 < shown.size(); ++i)
        sawNewOrder |= std::vector<std::string>(shown.begin() + i, shown.begin() + i + 3) !=
                       std::vector<std::string>(shown.begin(), shown.begin() + 3);
    EXPECT_TRUE(sawNewOrder) << "the cycles are shuffled again";
}

TEST_F(TutorialHints, ASingleFactShowsEveryTimeAndNoFactsShowNothing) {
    EXPECT_EQ(ShowFacts(R"(["Only"])", 3), (std::vector<std::string>{"Only", "Only", "Only"}));
    EXPECT_EQ(ShowFacts("[]", 2), (std::vector<std::string>{"", ""}));
}

TEST_F(TutorialHints, TheHandTapsWithRingsAndGoesBackWhereItStartedWhenSwitchedOff) {
    LoadScene("Hand", R"({"objects": [{"name": "Hint", "active": false, "components": [
        {"type": "AnimatePointerFinger", "fields": {"rectTransform": "Hint/Hand", "handImage": "Hint/Hand",
         "point": "point", "tap": "tap", "ring1": "Hint/Ring1", "ring2": "Hint/Ring2", "ring3": "Hint/Ring3"}}],
      "children": [
        {"name": "Hand", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [20, 40]}},
                                        {"type": "Image"}]},
        {"name": "Ring1", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Ring2", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Ring3", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]})");
    engine::GameObject* hint = engine::GameObject::FindIncludingInactive("Hint");
    auto* hand = engine::GameObject::FindIncludingInactive("Hand")->GetComponent<engine::RectTransform>();
    auto* ring1 = engine::GameObject::FindIncludingInactive("Ring1")->GetComponent<engine::Image>();
    hint->SetActive(true);
    engine().StepSeconds(1.2);  // slid in and tapped once
    EXPECT_NEAR(hand->anchoredPosition().x, 100.0f, 0.01f);
    EXPECT_NEAR(hand->anchoredPosition().y, -35.0f, 0.01f);
    EXPECT_GT(ring1->color().a, 0.5f) << "the first ring has just gone out";
    EXPECT_GT(ring1->rectTransform()->localScale().x, 1.0f);
    engine().StepSeconds(3.0);  // on into the next loop
    hint->SetActive(false);
    EXPECT_EQ(hand->anchoredPosition(), glm::vec2(20.0f, 40.0f));
    EXPECT_EQ(ring1->color().a, 0.0f);
    EXPECT_EQ(ring1->rectTransform()->localScale().x, 1.0f);
}

TEST_F(TutorialHints, TheMovePromptBoxSwitchesItselfOffWhenAskedAndOtherwiseFollowsTheControls) {
    LoadScene("Box", R"({"objects": [
        {"name": "Box", "components": [{"type": "TutorialBox", "fields": {"keyboardMovePrompt": "Box/Keys",
            "gamepadMovePrompt": "Box/Pad", "interactPrompt": "Box/Interact"}}], "children": [
            {"name": "Keys", "active": false}, {"name": "Pad", "active": false}, {"name": "Interact", "active": false}]},
        {"name": "Command", "components": [{"type": "ShowMoveTutorialCommand", "fields": {"tutorial": "Box"}}]}]})");
    engine::GameObject* box = engine::GameObject::Find("Box");
    box->GetComponent<game::TutorialBox>()->UpdateMovePrompt(nullptr);
    EXPECT_TRUE(engine::GameObject::Find("Box/Keys")) << "no pad: the keyboard prompt";
    EXPECT_FALSE(engine::GameObject::Find("Box/Pad"));
    engine::GameObject::Find("Command")->GetComponent<game::ShowMoveTutorialCommand>()->Execute();
    EXPECT_FALSE(box->activeSelf()) << "never shown on this build";
}

}  // namespace
