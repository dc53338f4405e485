// The interaction queue, the three-dot prompt and the dot buttons on a small scene: a floor with
// a path grid, the detective, and interactable objects each with a prompt of one small and
// three big dots. Frames are stepped for real.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/Units/CustomPather.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/Interaction/InteractDot.h"
#include "game/Interaction/InteractDotButton.h"
#include "game/Interaction/InteractionChecker.h"
#include "game/Interaction/InteractObject.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateMenu.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::InteractObject;

// Builds the JSON for one interactable whose Prompt child holds the three big dots and the small
// one. The dots are referred to by paths such as Far/Prompt/Talk, so each object needs its own
// name. `extra` is spliced in after the last fixed field and must be empty or begin with a comma.
std::string Interactable(const std::string& name, const glm::vec3& at, const std::string& extra = "") {
    const std::string p = name + "/Prompt";
    // The big dots start at alpha 0, so a later alpha of 1 proves that the prompt was shown. All
    // three get the same button fields and differ only in name.
    const auto dot = [&](const char* dotName) {
        return std::string(R"({"name": ")") + dotName + R"(", "components": [{"type": "RectTransform"},
            {"type": "CanvasGroup", "fields": {"alpha": 0}}, {"type": "Image"},
            {"type": "InteractDotButton", "fields": {"interactType": "Talk", "extraAction": 2}}]})";
    };
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(at.x) + ", " + std::to_string(at.y) +
           ", " + std::to_string(at.z) + R"(], "components": [
        {"type": "InteractObject", "fields": {"interactDot": ")" + p + R"(", "smallDotImage": ")" + p +
           R"(/Small", "smallDot": "dot", "smallDotGrey": "greyDot", "bigDotTalk": ")" + p +
           R"(/Talk", "bigDotInspect": ")" + p + R"(/Inspect", "bigDot": "big", "bigDotGrey": "greyBig")" + extra +
           R"(}}], "children": [{"name": "Prompt", "components": [{"type": "RectTransform"},
            {"type": "Canvas", "fields": {"renderMode": "WorldSpace"}},
            {"type": "InteractDot", "fields": {"smallDot": ")" + p + R"(/Small", "bigDot1": ")" + p +
           R"(/Talk", "bigDot2": ")" + p + R"(/Inspect", "bigDot3": ")" + p + R"(/Interrogate"}}],
            "children": [)" + dot("Talk") + ", " + dot("Inspect") + ", " + dot("Interrogate") +
           R"(, {"name": "Small", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]})";
}

class Interaction : public testsupport::EngineFixture {
protected:
    // The detective stands at the origin, with Near 2 units away and Far and Twin 6 units away on
    // opposite sides. The tests on distance and ties rest on these numbers. Far and Near share the
    // conversation "talk"; Twin has none.
    void SetUp() override {
        content().Write("resources/Conversations/talk.txt", "SPEECH\nsection start\n{\nDuck = Hello.\n}\n");
        LoadScene("Area", std::string(R"({"objects": [
            {"name": "Floor", "layer": 6, "position": [0, -0.1, 0], "components": [
                {"type": "BoxCollider", "fields": {"size": [30, 0.2, 30]}}]},
            {"name": "Grid", "components": [{"type": "NavGrid", "fields": {"width": 30, "depth": 30, "nodeSize": 0.5}}]},
            {"name": "Detective", "tag": "Player", "position": [0, 0.5, 0], "components": [
                {"type": "CharacterController", "fields": {"radius": 0.35, "height": 1.0}},
                {"type": "InteractionChecker"}, {"type": "PlayerUnit"}, {"type": "Seeker"}, {"type": "CustomPather"}]},
            )") + Interactable("Far", {6, 0.5f, 0}, R"(, "conversationAsset": "talk")") + ",\n" +
                                   Interactable("Near", {2, 0.5f, 0}, R"(, "UseTrigger": true, "triggerName": "none", "conversationAsset": "talk")") +
                                   ",\n" + Interactable("Twin", {-6, 0.5f, 0}) + "]}");
        Step(3);
        checker = game::PlayerUnit::Instance->interactionChecker;
    }
    static InteractObject* Object(const char* name) {
        return engine::GameObject::Find(name)->GetComponent<InteractObject>();
    }
    static game::InteractDot* Prompt(const char* name) {
        return engine::GameObject::Find(std::string(name) + "/Prompt")->GetComponent<game::InteractDot>();
    }
    static float TalkAlpha(const char* name) {
        return engine::GameObject::Find(std::string(name) + "/Prompt/Talk")->GetComponent<engine::CanvasGroup>()->alpha();
    }
    // Gives an empty string when nothing is current, so a test can compare names without checking
    // for null first.
    std::string Current() const {
        const InteractObject* current = checker->CurrentTrigger();
        return current ? current->gameObject()->name() : "";
    }

    // Belongs to the player unit in the scene; the fixture only borrows it, and it is valid once
    // SetUp has run.
    game::InteractionChecker* checker = nullptr;
};

// The queue changes at two different moments. Adding to an empty queue and removing the current
// object take effect within the call, while a nearer object takes over only when a frame runs.
// That is why Far is still current right after Near is added and Step() comes before the next
// check.
TEST_F(Interaction, TheFirstQueuedIsCurrentANearerOneTakesOverNextFrameAndLeavingGivesItBack) {
    checker->AddToQueue(Object("Far"));
    EXPECT_EQ(Current(), "Far");
    EXPECT_TRUE(game::InteractionChecker::Interacting);
    checker->AddToQueue(Object("Near"));
    checker->AddToQueue(Object("Near"));
    EXPECT_EQ(checker->GetLockingTriggerCount(), 2) << "queued once";
    EXPECT_EQ(Current(), "Far");
    Step();
    EXPECT_EQ(Current(), "Near");
    // Losing the current place also clears the entered state, even though Far is still in the
    // queue.
    EXPECT_FALSE(Object("Far")->isEnteredByPlayer());
    checker->RemoveFromQueue(Object("Near"));
    EXPECT_EQ(Current(), "Far");
    checker->ClearAll();
    EXPECT_EQ(Current(), "");
    EXPECT_FALSE(game::InteractionChecker::Interacting);
}

// Far and Twin are both 6 units away, so a tie must not move the current place from the one queued
// first. In the second half Near is closer, 2 units against 6, yet loses to Far because priority
// is weighed before distance.
TEST_F(Interaction, AtEqualDistanceTheEarlierStaysAndALowPriorityOneYieldsToAnyOther) {
    checker->AddToQueue(Object("Far"));
    checker->AddToQueue(Object("Twin"));  // as far on the other side
    Step(2);
    EXPECT_EQ(Current(), "Far");
    checker->ClearAll();

    Object("Near")->LowPriority = true;
    checker->AddToQueue(Object("Near"));
    Step(2);
    EXPECT_EQ(Current(), "Near") << "alone, a low-priority object is current";
    checker->AddToQueue(Object("Far"));
    Step();
    EXPECT_EQ(Current(), "Far");
}

// Being queued and being shown are separate: the object becomes current while interactions are
// off, but its prompt stays at alpha 0. The 30 frames are half a second, long enough for a fade to
// finish, so the alpha can be compared with exactly 0 or 1.
TEST_F(Interaction, WhileInteractionsAreOffAnEnteredObjectIsQueuedButShowsItsPromptOnlyWhenTheyComeBack) {
    InteractObject::DisableInteractions(true);
    checker->AddToQueue(Object("Far"));
    Step(30);
    EXPECT_EQ(Current(), "Far");
    EXPECT_FLOAT_EQ(TalkAlpha("Far"), 0.0f);

    InteractObject::DisableInteractions(false);
    Step(30);
    EXPECT_FLOAT_EQ(TalkAlpha("Far"), 1.0f);
    EXPECT_TRUE(Prompt("Far")->allowTalk());
    EXPECT_FALSE(Prompt("Far")->allowInterrogate()) << "no question set, and b_can_interrogate is off";
    EXPECT_FALSE(Object("Far")->DoAction(InteractObject::InteractType::Evidence));

    checker->RemoveFromQueue(Object("Far"));
    Step(30);
    EXPECT_FLOAT_EQ(TalkAlpha("Far"), 0.0f);
}

// The dots that are shown stand 100 apart and centred on 0: three give -100, 0, 100, two give -50,
// 50, and one gives 0. In this prompt bigDot1 is Talk, bigDot2 Inspect and bigDot3 Interrogate, so
// the order from left to right is 2, 1, 3.
TEST_F(Interaction, TheBigDotsStandInspectLeftOfTalkLeftOfInterrogate) {
    game::InteractDot& dot = *Prompt("Twin");
    const struct {
        bool inspect, talk, interrogate;
        float inspectX, talkX, interrogateX;
    } cases[] = {
        // Set one switch at a time: a dot that is not shown keeps the place it last had.
        {true, true, true, -100, 0, 100},
        {true, true, false, -50, 50, 100},
        {true, false, true, -50, 0, 50},  // talk was alone with inspect on the way: 0
        {false, true, true, 0, -50, 50},
        {false, true, false, 0, 0, 0},
    };
    // The rows depend on each other, because each starts from the places the last one left. The
    // numbers fit a layout where a lone dot puts all three at 0 and a pair moves only its own two.
    // In row three, switching talk off leaves inspect alone, so all are 0; switching interrogate
    // on then moves inspect to -50 and interrogate to 50, and talk stays at 0. Reordering the rows
    // or the calls changes the expected values.
    for (const auto& c : cases) {
        dot.AllowInspection(c.inspect);
        dot.AllowTalk(c.talk);
        dot.AllowInterrogation(c.interrogate);
        EXPECT_EQ(dot.bigDot2Position().x, c.inspectX);
        EXPECT_EQ(dot.bigDot1Position().x, c.talkX);
        EXPECT_EQ(dot.bigDot3Position().x, c.interrogateX);
    }
    const glm::vec2 before = dot.bigDot1Position();
    dot.AllowTalk(false);
    EXPECT_EQ(dot.bigDot1Position(), before) << "with nothing allowed the places stay";
}

// Grey needs both conditions, so the test meets them one at a time: first the conversation's play
// count, then the inspected picture. No frames are stepped, since HideInteractDot itself refreshes
// the small dot's sprite.
TEST_F(Interaction, TheSmallDotTurnsGreyOnceTheConversationIsExhaustedAndThePictureInspected) {
    InteractObject& far = *Object("Far");
    // Far keeps a pointer to this local object, so it has to stay alive for all the
    // HideInteractDot calls below.
    engine::Template picture;
    picture.setName("picture");
    far.inspectionObject = &picture;
    engine::GameObject* prompt = engine::GameObject::Find("Far/Prompt");
    const engine::Image* small = engine::GameObject::Find("Far/Prompt/Small")->GetComponent<engine::Image>();
    const auto smallSprite = [small] { return small->spriteName(); };
    game::DialogueConversation talk;
    game::DialogueService::_conversationDict.insert_or_assign("talk", talk);
    far.HideInteractDot(false);
    EXPECT_EQ(smallSprite(), "dot");

    game::DialogueService::_conversationDict.at("talk").Plays = 1;
    far.HideInteractDot(false);
    EXPECT_EQ(smallSprite(), "dot") << "the picture is not inspected yet";

    // The entry matches the name given to the template above, which is how the picture counts as
    // inspected.
    game::InvestigateMenu::Load({"picture"});
    // Passing true hides the prompt but still updates the sprite, so one call serves both checks.
    far.HideInteractDot(true);
    EXPECT_EQ(smallSprite(), "greyDot");
    EXPECT_FALSE(prompt->activeSelf()) << "the HUD hides the prompt";
}

// Pressing a dot starts a walk and the action waits for the arrival. Counting OnDoAction calls
// shows both halves: the first walk raises the count to 1, and the interrupted one must leave it
// there.
TEST_F(Interaction, ADotThatWalksFirstActsOnArrivalAndAnotherWalkBeforeArrivalCancelsIt) {
    int actions = 0;
    Object("Near")->OnDoAction.Add([&] { ++actions; });
    checker->AddToQueue(Object("Near"));
    auto* talkDot = engine::GameObject::Find("Near/Prompt/Talk")->GetComponent<game::InteractDotButton>();
    game::PlayerUnit& player = *game::PlayerUnit::Instance;

    talkDot->CheckInteract(glm::vec3(0.0f));
    EXPECT_TRUE(game::InteractDotButton::PressedButtonThisInput);
    Step(4);
    EXPECT_FALSE(game::InteractDotButton::PressedButtonThisInput) << "cleared three frames after the press";
    // Stops as soon as the action fires and gives up after 180 frames, or 3 seconds, so a walk
    // that never arrives fails the check instead of hanging the test.
    for (int frame = 0; frame < 180 && actions == 0; ++frame) Step();
    EXPECT_EQ(actions, 1) << "acted on arrival at the dot";

    talkDot->CheckInteract(glm::vec3(0.0f));
    // Moves the detective to 6 units from Near, far enough that ten frames after the press it is
    // still walking. The ASSERT on OnPath confirms this; without it, the walk could already be
    // over and there would be nothing to cancel.
    player.TeleportToPosition({-4, 0.5f, 0}, game::MovingUnit::FacingDirection::None);
    checker->AddToQueue(Object("Near"));
    talkDot->CheckInteract(glm::vec3(0.0f));
    Step(10);
    ASSERT_TRUE(player.OnPath);
    player.pather->FindAndStartPath(glm::vec3(-8, 0.5f, -3), game::MovingUnit::FacingDirection::None);
    // These 240 frames are more than the 180 allowed for the first walk, so an action that was
    // still pending would have had time to fire.
    Step(240);
    EXPECT_EQ(actions, 1) << "a new walk before arrival cancels the action";
}

}  // namespace
