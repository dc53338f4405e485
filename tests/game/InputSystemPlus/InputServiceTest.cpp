// The input service: the singleton rule, the delayed map switch and the control-scheme notice.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/data/TypeRegistry.h"
#include "tests/game/InputSystemPlus/InputFixture.h"

namespace {

/// Asks for the listed maps, in order, in its next Update (so within one frame).
class MapRequester : public engine::Behaviour {
public:
    // Filled by the test between two steps and used up by the next Update.
    std::vector<std::string> requests;
    void Update() override {
        for (const std::string& map : requests) game::InputService::SetActionMap(map);
        // Without this the same maps would be asked for again in each later frame.
        requests.clear();
    }
};

/// Counts the input service's controls-changed notices from its creation on.
class ControlsCounter : public engine::Behaviour {
public:
    int raised = 0;
    // Subscribing in Awake is early enough to count the notice of the first frame. The service is
    // used without a null check, so it must have been created before this object wakes.
    void Awake() override { game::InputService::Instance.get()->OnControlsChanged.Add(this, &ControlsCounter::Count); }
    void Count() { ++raised; }
};

using Strings = std::vector<std::string>;

class InputServices : public inputplus::InputFixture {};

}  // namespace

// Registration lets the scene JSON name these test components as a "type".
CASEBOOK_REGISTER_COMPONENT(MapRequester)
CASEBOOK_REGISTER_COMPONENT(ControlsCounter)

TEST_F(InputServices, TheLastMapAskedForInAFrameBecomesCurrentOneFrameLaterPausedOrNot) {
    // A time scale of 0 is a paused game. Running the same steps under both scales shows that the
    // delay counts frames and not scaled time.
    for (const float timeScale : {1.0f, 0.0f}) {
        LoadWithServices(R"({"name": "Requester", "components": [{"type": "MapRequester"}]})");
        engine::Time::setTimeScale(timeScale);
        Step();
        // Drops the changes recorded while loading, so the list holds just what the two requests
        // cause.
        mapChanges.clear();
        game::InputService* service = game::InputService::Instance.get();
        // Both requests are made in the Update of the next step. The first must be replaced by the
        // second, not queued before it.
        Find<MapRequester>("Requester")->requests = {"UI", "Empty"};

        Step();
        EXPECT_EQ(currentMap(), "Gameplay") << "the frame of the request: time scale " << timeScale;
        EXPECT_TRUE(service->PlayerInput->neverAutoSwitchControlSchemes) << "suspended until the switch";
        EXPECT_TRUE(mapChanges.empty());

        // The second frame after the requests were set: the switch happens here and automatic
        // scheme switching is allowed again.
        Step();
        EXPECT_EQ(currentMap(), "Empty") << "time scale " << timeScale;
        EXPECT_EQ(mapChanges, Strings{"Empty"});
        EXPECT_FALSE(service->PlayerInput->neverAutoSwitchControlSchemes);

        // Further frames would bring out a leftover "UI" request that was merely late.
        Step(5);
        EXPECT_EQ(mapChanges, Strings{"Empty"}) << "the first request never fires";
        // The time scale is static, so the paused pass must not leave it at 0 for what runs next.
        engine::Time::setTimeScale(1.0f);
    }
}

// The copy has a PlayerInput beside its service. Looking for the object by name shows that the
// whole object went, not just the second service component.
TEST_F(InputServices, ASecondServiceDestroysItsWholeObjectAndALaterOneTakesOver) {
    LoadWithServices(R"({"name": "Copy", "components": [
        {"type": "PlayerInput", "fields": {"actions": "InputActions"}}, {"type": "InputService"}]})");
    game::InputService* first = Find<game::InputService>("Services");
    EXPECT_EQ(game::InputService::Instance.get(), first);
    EXPECT_EQ(engine::GameObject::Find("Copy"), nullptr);
    EXPECT_TRUE(game::InputService::IsMousingMenus);

    // The copy in the next scene comes in the frame whose end removes the destroyed service.
    engine::GameObject::Destroy(first->gameObject());
    // No step lies between the destruction and this load, so the new service wakes while the old
    // one may still be around. Both objects are named "Services"; the lookup after the load has to
    // find the new one.
    LoadScene("Next", std::string(R"({"objects": [)") + inputplus::kServicesObject + "]}");
    EXPECT_EQ(game::InputService::Instance.get(), Find<game::InputService>("Services"))
        << "a destroyed service no longer counts";
}

TEST_F(InputServices, ControlsChangedFollowsTheSchemeOncePerChange) {
    LoadWithServices(R"({"name": "Counter", "components": [{"type": "ControlsCounter"}]})");
    game::InputService* service = game::InputService::Instance.get();
    // A reference into the component, so the later checks read the live count. It holds as long as
    // the Counter object does.
    int& raised = Find<ControlsCounter>("Counter")->raised;
    EXPECT_EQ(service->PlayerInput->currentControlScheme(), "Touch");
    EXPECT_EQ(raised, 1) << "the first frame reports the starting scheme";
    Step(3);
    EXPECT_EQ(raised, 1) << "and only once";
    EXPECT_FALSE(service->IsGamepad());

    engine().devices().Push({engine::DeviceEventKind::GamepadButtonDown, 0, 0, "a", 0});
    // One frame would do for the change; the extra ones show that a scheme that stays the same
    // raises nothing more.
    Step(3);
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(service->IsGamepad());

    PressKey("E");
    // Touch, gamepad and keyboard: one notice each.
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(service->PlayerInput->currentControlScheme(), "Keyboard&Mouse");
}

TEST_F(InputServices, BindingChangesAndTheCursorSwitchReachTheirListeners) {
    LoadWithServices("");
    int bindings = 0, anyKey = 0;
    // These events are static and outlive the test, while the lambdas hold references to its local
    // counters. The handles are kept so that the listeners can be removed at the end.
    const auto b = game::InputService::OnBindingsChanged.Add([&bindings] { ++bindings; });
    const auto k = game::InputService::OnPressedAnyKey.Add([&anyKey] { ++anyKey; });
    // Multiplying makes the order visible: any-key first gives (0 + 1) * 10 = 10, the late notice
    // first would give 0 * 10 + 1 = 1.
    const auto kl = game::InputService::OnPressedAnyKeyLate.Add([&anyKey] { anyKey *= 10; });
    game::InputService::KeybindingsChanged();
    game::InputService::Instance.get()->SetMouseOff();
    EXPECT_EQ(bindings, 1);
    EXPECT_EQ(anyKey, 10) << "any-key, then its late notice";
    EXPECT_FALSE(engine::Cursor::state().visible);
    // Must come before the counters go out of scope, or a later notice would write to dead
    // variables.
    game::InputService::OnBindingsChanged.Remove(b);
    game::InputService::OnPressedAnyKey.Remove(k);
    game::InputService::OnPressedAnyKeyLate.Remove(kl);
}
