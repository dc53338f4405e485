// The small scene components of the input library: the pointer service's cursor, the start map,
// and keep-alive objects that are unique by id.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/input/Cursor.h"
#include "game/InputSystemPlus/Services/MouseService.h"
#include "tests/game/InputSystemPlus/InputFixture.h"

namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class InputComponents : public inputplus::InputFixture {};

}  // namespace

// The image named by the last cursor state tells whether the service thinks the finger is up or
// down, so the test reads that instead of the service itself. The press is made before the map
// change, because only a cursor that is down can show the lift.
TEST_F(InputComponents, ThePointerServiceLiftsItsCursorAfterEveryMapChange) {
    LoadWithServices(R"({"name": "Mouse", "components": [{"type": "MouseService",
        "fields": {"cursorUp": "cursor_up", "cursorDown": "cursor_down"}}]})");
    Step();  // its Start enables its input
    // Push only queues the event; the Step after it lets the service see it.
    engine().devices().Push({engine::DeviceEventKind::PointerDown, 50, 50, {}, 0});
    Step();
    EXPECT_EQ(engine::Cursor::state().image, "cursor_down");

    // The request does not switch at once: the map changes in the next frame, and the cursor still
    // shows the old press then. The lift is checked two frames further on.
    game::InputService::SetActionMap("UI");
    Step();  // the switch
    EXPECT_EQ(engine::Cursor::state().image, "cursor_down");
    Step(2);
    EXPECT_EQ(engine::Cursor::state().image, "cursor_up") << "lifted although the finger is still down";

    // Finger 0 is still down from the first press, so it is released before it presses again. Both
    // events go into one frame, and the later one decides the image.
    engine().devices().Push({engine::DeviceEventKind::PointerUp, 50, 50, {}, 0});
    engine().devices().Push({engine::DeviceEventKind::PointerDown, 50, 50, {}, 0});
    Step();
    EXPECT_EQ(engine::Cursor::state().image, "cursor_down") << "the UI map's tap reaches it too";
}

// The function is static, so no engine is needed. The plane is horizontal at the height of the
// second argument, here y = 2; the 5s in x and z have no part in the expected points. First case:
// from y = 10 the ray falls 8 to reach y = 2 and moves 8 along z meanwhile, from -10 to -2. A miss
// is answered with the zero vector.
TEST(MouseService, TheTouchRayMeetsThePlayersPlaneOnlyInFront) {
    struct Case {
        glm::vec3 origin, direction, expected;
    };
    const Case cases[] = {
        {{1, 10, -10}, {0, -1, 1}, {1, 2, -2}}, // slanting down onto the plane y = 2
        {{4, 10, 3}, {0, -1, 0}, {4, 2, 3}},    // straight down
        {{0, 10, 0}, {0, 1, 0}, {0, 0, 0}},     // pointing away: none
        {{0, 10, 0}, {1, 0, 0}, {0, 0, 0}},     // along the plane: none
    };
    for (const Case& c : cases) {
        const glm::vec3 hit = game::MouseService::IntersectHorizontalPlane({c.origin, c.direction}, glm::vec3(5, 2, 5));
        // c is a reference into the array, so its address minus the array's start is the number of
        // the failing row. A copy in the loop would break that.
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(hit[axis], c.expected[axis], 1e-4f) << "case " << &c - cases;
    }
}

TEST_F(InputComponents, TheGroundRayFindsTheFloorUnderTheFingerOrNothing) {
    // The camera looks down at 45 degrees onto the origin; a raised floor tile (layer 6) lies
    // under the middle of the screen, a shelf of the default layer hangs on the way to it.
    LoadWithServices(R"({"name": "Mouse", "components": [{"type": "MouseService"}]},
        {"name": "Cam", "tag": "MainCamera", "position": [0, 10, -10], "rotation": [45, 0, 0],
         "components": [{"type": "Camera", "fields": {"orthographicSize": 5}}]},
        {"name": "Floor_Tiles", "layer": 6, "position": [0, 0.5, 0],
         "components": [{"type": "BoxCollider", "fields": {"size": [4, 1, 4]}}]},
        {"name": "Shelf", "position": [0, 3, 1],
         "components": [{"type": "BoxCollider", "fields": {"size": [1, 0.2, 1]}}]})");
    Step();
    // The pointer is used in the lambda and in the last check, so a missing service has to end the
    // test here.
    game::MouseService* mouse = game::MouseService::Instance.get();
    ASSERT_NE(mouse, nullptr);
    // Moves the finger, lets one frame take the new position in, then asks with the ground ray on
    // (the last argument). The player stands at y = 7, well above the tile, so an answer from the
    // player's plane could not pass for the floor.
    const auto pointAt = [&](float x, float y) {
        engine().devices().Push({engine::DeviceEventKind::PointerMove, x, y, {}, 0});
        Step();
        return mouse->GetMousePositionInWorld(glm::vec3(0, 7, 0), glm::vec2(0), true);
    };
    // The middle ray leaves (0, 10, -10) and drops as fast as it moves forward, so y = -z along
    // it. The tile is 1 high around y = 0.5, its top is at y = 1, and the ray meets that at z =
    // -1.
    const glm::vec3 centre = pointAt(960, 540);
    EXPECT_NEAR(centre.y, 1.0f, 1e-3f) << "the top of the floor tile, through the shelf above it";
    EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
    EXPECT_NEAR(centre.z, -1.0f, 1e-3f);
    // The tile reaches from x = -2 to 2 and this ray passes to the right of it. The miss is a
    // plain zero vector, so an exact comparison works.
    EXPECT_EQ(pointAt(1800, 540), glm::vec3(0.0f)) << "no floor under the finger";
    // Without the ground ray the plane through the player is used.
    engine().devices().Push({engine::DeviceEventKind::PointerMove, 960, 540, {}, 0});
    Step();
    // The same finger position gave y = 1 with the ground ray; now the height must be the player's
    // own 7.
    EXPECT_NEAR(mouse->GetMousePositionInWorld(glm::vec3(0, 7, 0), glm::vec2(0), false).y, 7.0f, 1e-3f);
}

TEST_F(InputComponents, SetInputOnStartMakesItsMapCurrent) {
    // The first text goes into the component's field, the second is the map expected to be current
    // afterwards.
    const std::pair<const char*, const char*> cases[] = {{"UI", "UI"}, {"Empty", "Empty"}, {"Gameplay", "Gameplay"}};
    for (const auto& [dropdown, map] : cases) {
        LoadWithServices(std::string(R"({"name": "Starter", "components": [{"type": "SetInputOnStart", "fields": {"dropdown": ")") +
                         dropdown + R"("}}]})");
        // The component has its effect within this one frame after the load.
        Step();
        EXPECT_EQ(currentMap(), map);
    }
}

// A and B claim the same id in one scene, C and its child D claim two others. Objects that win
// their id move to the scene "DontDestroyOnLoad", which a single load leaves alone.
TEST_F(InputComponents, OnlyTheFirstObjectOfAnIdIsKept) {
    LoadScene("Keep", R"({"objects": [
        {"name": "A", "components": [{"type": "DontDestroyAndUnique", "fields": {"UniqueID": "services"}}]},
        {"name": "B", "components": [{"type": "DontDestroyAndUnique", "fields": {"UniqueID": "services"}}]},
        {"name": "C", "components": [{"type": "DontDestroyAndUnique", "fields": {"UniqueID": "other"}}],
         "children": [{"name": "D", "components": [{"type": "DontDestroyAndUnique", "fields": {"UniqueID": "inner"}}]}]}]})");
    EXPECT_EQ(engine::GameObject::Find("A")->scene()->name(), "DontDestroyOnLoad");
    // The loser is already gone when the load returns, with no further step.
    EXPECT_EQ(engine::GameObject::Find("B"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("C")->scene()->name(), "DontDestroyOnLoad");
    LoadScene("Empty", R"({"objects": []})");
    EXPECT_NE(engine::GameObject::Find("A"), nullptr) << "kept across a single load";
    // D is looked up by its path under C, so this also shows that the child stayed with its
    // parent.
    EXPECT_NE(engine::GameObject::Find("C/D"), nullptr);

    LoadScene("Again", R"({"objects": [
        {"name": "A2", "components": [{"type": "DontDestroyAndUnique", "fields": {"UniqueID": "services"}}]}]})");
    // A still holds "services" although its own scene was replaced two loads ago, so the newcomer
    // loses.
    EXPECT_EQ(engine::GameObject::Find("A2"), nullptr);
    engine::GameObject::Destroy(engine::GameObject::Find("A"));
    // Lets the destruction of A finish before A3 claims the id.
    Step();
    LoadScene("Later", R"({"objects": [
        {"name": "A3", "components": [{"type": "DontDestroyAndUnique", "fields": {"UniqueID": "services"}}]}]})");
    EXPECT_NE(engine::GameObject::Find("A3"), nullptr) << "a destroyed keeper frees its id";
}
