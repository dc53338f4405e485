// The detective's apartment played headless by taps: a walk round the room past each prop that
// answers the detective (the leaves, the shower door, the bin, the swivel chair, the desk toy, the
// pen holder, the basin's tap), with what each one shows and sounds; and the phone on the desk
// that buzzes only until the ghost story starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Gameplay/Units/CustomPather.h"
#include "game/InstanceAreas/InstanceService.h"
#include "tests/support/ReceptionFixture.h"

namespace {

class ApartmentWalk : public testsupport::ReceptionFixture {
protected:
    ApartmentWalk() : ReceptionFixture("Scene_Boot_Apartment") {}

    // Dereferences what Find returns, so the object must exist in the loaded scene.
    static engine::Transform& Of(const std::string& object) { return *engine::GameObject::Find(object)->transform(); }
    // Counts over the whole recording, so a test that wants only new sounds has to subtract an
    // earlier count.
    int TimesHeard(const std::string& event) {
        const auto& heard = engine().Get<engine::AudioSystem>().Recording()->Heard();
        return static_cast<int>(std::count_if(heard.begin(), heard.end(),
                                              [&](const engine::HeardVoice& voice) { return voice.event == event; }));
    }
    // Taps the ground below the point and waits in two stages: first for the walk to begin, then
    // for it to end. Without the first wait, the second would be met at once, while the detective
    // still stands. `eachFrame` is handed to both waits so that a short reaction on the way is not
    // missed. A failed assertion leaves only this helper, so the caller goes on with its next
    // step.
    void WalkTo(const glm::vec3& point, const std::function<void()>& eachFrame) {
        TapAt({point.x, 0.0f, point.z});
        StepUntil([&] { return player->OnPath || player->pather->isPathMoving(); }, 1, eachFrame);
        StepUntil([&] { return !player->OnPath && !player->pather->isPathMoving(); }, 8, eachFrame);
        ASSERT_LT(GroundDistance(point), 0.75f) << point.x << ", " << point.z << " reached " << At().x << ", " << At().z;
    }
    // The length of the change in all three Euler angles, so a turn about any axis counts: from
    // zero, (0, 30, 0) gives 30 and (30, 40, 0) gives 50.
    static float Turned(const engine::Transform& transform, const glm::vec3& from) {
        return glm::length(transform.localEulerAngles() - from);
    }
};

TEST_F(ApartmentWalk, EachPropAnswersTheDetectiveWalkingIntoIt) {
    struct Case {
        const char* what;
        glm::vec3 walkTo;
        const char* sound;
        std::function<bool()> seenOnTheWay;
    };
    // Both resting places are copied before the first walk, as the bin and the pen holder are
    // judged by how far they have moved from them.
    const glm::vec3 binAt = Of("DeskBin").position();
    const glm::vec3 penAt = Of("PenHolder").position();
    // One continuous route: each walk starts where the last one ended. The basin comes last
    // because the check after the loop walks away from it.
    const Case cases[] = {
        {"the leaves burst and the detective wades through them", {-2.6f, 0.5f, 2.2f}, "event:/Props/leaves_kick",
         [this] { return player->InLeaves; }},
        {"the shower door swings open", {-6.3f, 0.5f, 3.3f}, "event:/Doors/showerdoor_open",
         [] { return Turned(Of("ShowerDoorVolume/Hinge"), glm::vec3(0.0f)) > 90.0f; }},
        {"the bin in the corner topples", {-6.5f, 0.5f, -3.1f}, "event:/Props/bin_fall",
         [&] { return glm::length(Of("DeskBin").position() - binAt) > 0.3f; }},
        {"the swivel chair spins", {-4.6f, 0.5f, -2.4f}, "event:/Props/chair_spin",
         [] { return Turned(Of("SwivelChair/Chair"), glm::vec3(0.0f)) > 10.0f; }},
        {"the desk toy's balls swing", {-3.4f, 0.5f, -2.5f}, "event:/Props/newtons_cradle",
         [] { return Turned(Of("DeskToy/Row/Ball1"), glm::vec3(0.0f)) > 10.0f; }},
        {"the pen holder falls off the desk", {-2.2f, 0.5f, -2.5f}, "event:/Props/penholder_fall",
         [&] { return Of("PenHolder").position().y < penAt.y - 0.3f; }},
        {"the basin's tap runs", {5.8f, 0.5f, -1.3f}, "event:/Props/faucet_on",
         [] { return engine::GameObject::Find("BasinTap/Water")->GetComponent<engine::ParticleSystem>()->IsPlaying(); }},
    };
    for (const Case& c : cases) {
        bool seen = false;
        // Latches the first sighting, since a reaction such as wading through leaves may be over
        // by the time the walk ends.
        const auto look = [&] { seen = seen || c.seenOnTheWay(); };
        WalkTo(c.walkTo, look);
        // Keeps looking for 60 more frames, for props that react only on arrival or need time to
        // fall or turn.
        for (int frame = 0; frame < 60; ++frame) {
            Step(1);
            look();
        }
        EXPECT_TRUE(seen) << c.what;
        EXPECT_GE(TimesHeard(c.sound), 1) << c.what;
    }
    Screenshot("apartment_props");
    // Leaving the basin turns the tap off again.
    WalkTo({3.0f, 0.5f, -1.3f}, [] {});
    // Gives the tap some frames to stop after the detective has left it.
    Step(30);
    EXPECT_FALSE(engine::GameObject::Find("BasinTap/Water")->GetComponent<engine::ParticleSystem>()->IsPlaying());
    EXPECT_GE(TimesHeard("event:/Props/faucet_off"), 1);
}

TEST_F(ApartmentWalk, ThePhoneBuzzesEveryThreeSecondsUntilTheGhostStoryStarts) {
    // The phone may have buzzed while the scene was starting, so only the buzzes after this point
    // are counted.
    const int before = TimesHeard("event:/Props/phone_buzz");
    // Six seconds at 60 frames each hold two buzzes at one every three seconds, wherever in the
    // interval the count starts.
    Step(60 * 6);
    EXPECT_GE(TimesHeard("event:/Props/phone_buzz") - before, 2);
    // With act 2 begun, the phone is gone the next time the apartment loads.
    game::BoolService::SetBool("b_act2_start", true);
    game::InstanceService::ReloadInstance(false, glm::vec3(0.0f));
    // The reload has to be seen to begin first; otherwise the next wait could pass before any
    // loading and the old scene would be searched.
    ASSERT_TRUE(StepUntil([] { return game::InstanceService::LoadingScene; }, 2));
    ASSERT_TRUE(StepUntil([] { return !game::InstanceService::LoadingScene; }, 15));
    EXPECT_EQ(engine::GameObject::Find("DeskPhone"), nullptr);
}

}  // namespace
