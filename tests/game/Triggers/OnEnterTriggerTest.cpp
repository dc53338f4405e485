// Trigger volumes on a small scene: a floor, the detective and the crocodile (both on character
// controllers) and one volume per case. The units are placed inside or outside the volume and
// real fixed steps deliver the entries and exits.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/Units/MovingUnit.h"
#include "game/Gameplay/Units/NPCUnit.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/Triggers/OnEnterTriggers/OnEnterStartConversation.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::OnEnterTrigger;

class TriggerVolumes : public testsupport::EngineFixture {
protected:
    // Builds the scene around one volume and leaves `volume` pointing at it. The type must be
    // OnEnterTrigger or derive from it, or the lookup at the end finds nothing. `volumeFields`
    // goes between the braces of the component's fields, and `moreObjects` follows the last object
    // of the list, so it has to begin with a comma. The box spans -1.5 to 1.5 in x and 0 to 1.5 in
    // y, resting on the floor, and both units start well outside it.
    void Load(const std::string& volumeType, const std::string& volumeFields, const std::string& moreObjects = "") {
        content().Write("resources/Checks/yes.json", R"({"type": "CheckAlwaysTrue", "fields": {}})");
        content().Write("resources/Checks/no.json", R"({"type": "CheckAlwaysFalse", "fields": {}})");
        LoadScene("Area", R"({"objects": [
            {"name": "Floor", "layer": 6, "position": [0, -0.1, 0], "components": [
                {"type": "BoxCollider", "fields": {"size": [40, 0.2, 40]}}]},
            {"name": "Detective", "tag": "Player", "position": [-10, 0.5, 0], "components": [
                {"type": "CharacterController", "fields": {"radius": 0.35, "height": 1.0}}]},
            {"name": "Croc", "tag": "Freddy", "position": [10, 0.5, 0], "components": [
                {"type": "CharacterController", "fields": {"radius": 0.4, "height": 1.0}}]},
            {"name": "Volume", "position": [0, 0.75, 0], "components": [
                {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [3, 1.5, 3]}},
                {"type": ")" + volumeType + R"(", "fields": {)" + volumeFields + R"(}}]})" + moreObjects + "]}");
        Step(3);
        volume = engine::GameObject::Find("Volume")->GetComponent<OnEnterTrigger>();
    }
    // Puts the unit at x without walking it there, then steps so that physics can notice the
    // changed overlap. An x of 0 is the middle of the volume, -1 is still inside and -10 is clear
    // of it.
    void Move(const char* unit, float x) {
        engine::GameObject::Find(unit)->transform()->setPosition({x, 0.5f, 0.0f});
        Step(3);
    }

    // Not owned, and null until Load() has run. Each Load() points it at the new scene's volume,
    // so a pointer copied from an earlier load must not be used.
    OnEnterTrigger* volume = nullptr;
};

struct EntryCase {
    const char* what;
    const char* fields;
    const char* who;
    bool fires;
};

TEST_F(TriggerVolumes, TheEntryRulesDecideWhoSetsTheVolumeOff) {
    // A row fires when the volume is on, the walker is allowed and the condition, if used, differs
    // from `negateCheck`. For example "yes" with negation fails, and "no" with negation passes.
    const EntryCase cases[] = {
        {"the detective", R"("On": true)", "Detective", true},
        {"a volume switched off", R"("On": false)", "Detective", false},
        {"the follower, not allowed", R"("On": true)", "Croc", false},
        {"the follower, allowed", R"("On": true, "FreddyCanEnter": true)", "Croc", true},
        {"a holding condition", R"("On": true, "UseCheck": true, "stateCheck": "yes")", "Detective", true},
        {"a failing condition", R"("On": true, "UseCheck": true, "stateCheck": "no")", "Detective", false},
        {"a holding condition, negated", R"("On": true, "UseCheck": true, "stateCheck": "yes", "negateCheck": true)",
         "Detective", false},
        {"a failing condition, negated", R"("On": true, "UseCheck": true, "stateCheck": "no", "negateCheck": true)",
         "Detective", true},
    };
    // The scene is loaded afresh for each row, so a volume that fired in one row cannot affect the
    // next.
    for (const EntryCase& c : cases) {
        Load("OnEnterTrigger", c.fields);
        Move(c.who, 0.0f);
        EXPECT_EQ(volume->HasTriggered(), c.fires) << c.what;
        EXPECT_EQ(volume->entered(), c.fires) << c.what;
        // The crocodile is recorded only when its entry counted: in the row where it is not
        // allowed, it stands inside and this still reads false.
        EXPECT_EQ(volume->isFreddy(), c.fires && std::string(c.who) == "Croc") << c.what;
    }
}

TEST_F(TriggerVolumes, AOnceOnlyVolumeIgnoresLeavingAndEnteringAgainAfterItFired) {
    Load("OnEnterTrigger", R"("On": true, "TriggerOnce": true)");
    Move("Detective", 0.0f);
    ASSERT_TRUE(volume->HasTriggered());
    Move("Detective", -10.0f);
    EXPECT_TRUE(volume->entered()) << "leaving calls no exit";
    // The detective is outside at this point, so the next move is a real entry and not a continued
    // overlap.
    volume->ResetTrigger();
    Move("Detective", 0.0f);
    Move("Detective", -10.0f);
    EXPECT_TRUE(volume->HasTriggered()) << "after a reset it fires once more";

    Load("OnEnterTrigger", R"("On": true)");
    Move("Detective", 0.0f);
    Move("Detective", -10.0f);
    EXPECT_FALSE(volume->entered()) << "an ordinary volume sees the exit";
}

TEST_F(TriggerVolumes, ASavedStateComesBackAndDuplicateNamesAreNotSaved) {
    Load("OnEnterTrigger", R"("On": true)");
    // This is the volume's own Load, restoring a saved state, and not the fixture's. It overrides
    // the "On": true that came from the scene.
    volume->Load(game::OnEnterData(false, true));
    EXPECT_EQ(volume->Save(), game::OnEnterData(false, true));
    Move("Detective", 0.0f);
    EXPECT_FALSE(volume->entered()) << "switched off by the save";

    // The capture has to exist before the second scene loads, because the warning is logged during
    // that load.
    engine::LogCapture log(true);
    LoadScene("Second", R"({"objects": [{"name": "Volume", "components": [{"type": "OnEnterTrigger"}]}]})",
              engine::LoadSceneMode::Additive);
    EXPECT_TRUE(log.ContainsDev("duplicate name: Volume! Object data will be not be saved."));
    // Saved volumes are looked up by name, and the first one registered keeps its place when a
    // second one turns up.
    EXPECT_EQ(OnEnterTrigger::savables.Find("Volume"), volume);
}

TEST_F(TriggerVolumes, AConversationVolumeRefusesDuringAConversationAndHasNotFired) {
    Load("OnEnterStartConversation", R"("On": true, "TriggerOnce": true)");
    engine::LogCapture log(true);
    // The flag is static and outlives this test, so it is raised just for the entry and lowered
    // before anything is checked.
    game::DialogueService::InDialogue = true;
    Move("Detective", 0.0f);
    game::DialogueService::InDialogue = false;
    EXPECT_TRUE(log.ContainsDev("Already in conversation, on enter convo failed."));
    EXPECT_FALSE(volume->HasTriggered()) << "a once-only volume can still fire later";
}

TEST_F(TriggerVolumes, TheBusDoorSlidesOutAndUpOnEnteringAndBackOnLeaving) {
    Load("OnEnterBusDoor", R"("On": true, "door": "Bus/Door")",
         R"(, {"name": "Bus", "position": [0, 0, 5], "children": [{"name": "Door", "position": [0, 0.846, 0.984]}]})");
    // The bus stands at z 5, so the door is checked in local coordinates: its world z starts at
    // 5.984 while its local z starts at 0.984.
    const engine::Transform& door = *engine::GameObject::Find("Bus/Door")->transform();
    Move("Detective", 0.0f);
    Step(30);
    // The tight tolerance requires a finished slide, from 0.846 up to 1.5 and from 0.984 out to
    // 1.05.
    EXPECT_NEAR(door.localPosition().y, 1.5f, 1e-4f);
    EXPECT_NEAR(door.localPosition().z, 1.05f, 1e-4f);
    Move("Detective", -10.0f);
    Step(30);
    EXPECT_NEAR(door.localPosition().y, 0.846f, 1e-4f);
    EXPECT_NEAR(door.localPosition().z, 0.984f, 1e-4f);
}

TEST_F(TriggerVolumes, APauseVolumeHoldsItsCharacterFacingTheDetectiveWhileTheDetectiveIsInside) {
    // The walker stands at x 3, outside the box that ends at 1.5, so its own collider does not set
    // the volume off. It starts facing right, so facing left later proves that it turned. The
    // detective is split in two here: "Detective" has the collider that enters, "DetectiveUnit"
    // the PlayerUnit that is faced.
    Load("OnEnterPauseNPCPath", R"("On": true, "unit": "Walker")", R"(, {"name": "Walker", "position": [3, 0.5, 0],
        "components": [{"type": "CharacterController", "fields": {"radius": 0.35, "height": 1.0}},
                       {"type": "NPCUnit", "fields": {"currentDirection": "Right"}}]},
        {"name": "DetectiveUnit", "position": [-1, 0.5, 0], "components": [{"type": "PlayerUnit"}]})");
    auto* walker = engine::GameObject::Find("Walker")->GetComponent<game::NPCUnit>();
    // The unit the character turns to stands where the detective's collider enters.
    Move("Detective", -1.0f);
    EXPECT_TRUE(walker->OnPathPaused);
    EXPECT_EQ(walker->currentDirection, game::MovingUnit::FacingDirection::Left) << "toward the detective";
    Move("Detective", -10.0f);
    // Leaving lifts the pause again, which needs the exit to be reported and not just the entry.
    EXPECT_FALSE(walker->OnPathPaused);
}

}  // namespace
