/*
 * Builds the small world in which area changes are tested and gives the tests handles to drive and
 * read it. The constructor first writes the assets and registers the scenes, then sets up the
 * platform, bools, settings and saving, and last loads the services object, which names those
 * areas and must outlive every scene change. After that, a test asks for a change and steps frames
 * until a condition holds, since a change only advances as frames run. The remaining helpers read
 * the services' static state, so they work whichever area is loaded.
 */
#include "tests/game/InstanceAreas/AreaFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/data/SceneLoader.h"
#include "engine/ui/Image.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Saving/SaveService.h"
#include "engine/ui/Canvas.h"  // FadeAnimation describes its canvas
#include "game/Utility/FadeAnimation.h"
#include "game/Utility/TimeService.h"
#include "tests/game/InstanceAreas/TestSavables.h"

namespace areatest {
namespace {

// Each row is an area's asset name and its scene's name. A new row also needs its scene registered
// in the constructor and its name added to InstanceAreas in the services scene.
const char* const kAreas[][2] = {
    {"AreaA", "SceneA"},           {"AreaB", "SceneB"},           {"Opening", "OpeningScene"},
    {"TestMovementArea", "TestMovementScene"}, {"MainMenuArea", "MainMenuScene"}, {"DuckApartment", "DuckScene"},
};

// The position is pasted in as raw JSON, so it must be a complete array such as "[0, 0, 0]".
std::string Detective(const char* position) {
    return std::string(R"({"name": "Detective", "position": )") + position +
           R"(, "components": [{"type": "InteractionChecker"}, {"type": "PlayerUnit"}]})";
}

// The detective's start (1, 0, 1), the save position (2, 0, 2) and the "FromB" point (5, 0, 5) all
// differ, so a test can tell from the coordinates alone which rule placed a unit.
const char* kSceneA = R"({"objects": [)"
                      R"({"name": "Detective", "position": [1, 0, 1],
                          "components": [{"type": "InteractionChecker"}, {"type": "PlayerUnit"}]},
                         {"name": "velt2_NPC_Croc_Follower", "tag": "Freddy", "position": [1, 0, 2],
                          "components": [{"type": "CrocUnit"}]},
                         {"name": "Doors", "components": [{"type": "DoorService", "fields": {"Positions": [
                             {"TeleportName": "FromB", "Position": [5, 0, 5], "FollowerPosition": [6, 0, 5]}]}}]},
                         {"name": "SAVE_POSITION", "position": [2, 0, 2]},
                         {"name": "DoorA", "components": [{"type": "DoorObject"}]},
                         {"name": "VolumeA", "components": [{"type": "TestVolume"}]},
                         {"name": "NpcA", "position": [4, 0, 4], "components": [{"type": "TestNpc"}]},
                         {"name": "PushA", "components": [{"type": "TestPushable"}]}]})";

// There is no follower and no SAVE_POSITION object here, so tests of those two have to end in
// AreaA.
const char* kSceneB = R"({"objects": [)"
                      R"({"name": "Detective", "position": [3, 0, 3],
                          "components": [{"type": "InteractionChecker"}, {"type": "PlayerUnit"}]},
                         {"name": "Doors", "components": [{"type": "DoorService", "fields": {"Positions": [
                             {"TeleportName": "FromA", "Position": [7, 0, 7], "FollowerPosition": [8, 0, 7]}]}}]},
                         {"name": "DoorB", "components": [{"type": "DoorObject"}]}]})";

// The fade's references are paths from the root object, so renaming or moving a child means
// changing them too. The fade image starts fully clear, and the loading image and DuckFact start
// inactive.
const char* kServices = R"({"objects": [{"name": "Services", "components": [
        {"type": "TimeService"}, {"type": "DebugService"}, {"type": "MenuService"}, {"type": "TriggerService"},
        {"type": "InstanceService", "fields": {"InstanceAreas":
            ["AreaA", "AreaB", "Opening", "TestMovementArea", "MainMenuArea", "DuckApartment"]}}],
     "children": [{"name": "FadeCanvas", "components": [{"type": "Canvas", "fields": {"sortingOrder": -9000}},
            {"type": "FadeAnimation", "fields": {"image": "Services/FadeCanvas/Fade",
             "loadImage": "Services/FadeCanvas/Loading", "canvas": "Services/FadeCanvas",
             "DuckFact": "Services/FadeCanvas/Loading/DuckFact"}}],
         "children": [
            {"name": "Fade", "components": [{"type": "RectTransform"}, {"type": "Image",
                "fields": {"color": [0, 0, 0, 0]}}]},
            {"name": "Loading", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}],
             "children": [{"name": "DuckFact", "active": false}]}]}]}]})";

}  // namespace

AreaFixture::AreaFixture() {
    // The journal is shared between tests, so entries left by an earlier test would otherwise show
    // up in this one's comparisons.
    LoadJournal().clear();
    for (const char* flag : {"b_velt2_end_game_state", "b_velt2_act3_still_in_tent", "b_velt2_act3", "b_velt2_act4"})
        content().Write(std::string("resources/Bools/") + flag + ".json",
                        R"({"type": "StateBool", "fields": {"data": {"Value": false}}})");
    // The file is named after the area because `Area` loads the asset by that name.
    for (const auto& [area, scene] : kAreas)
        content().Write(std::string("resources/Areas/") + area + ".json",
                        std::string(R"({"type": "InstanceArea", "fields": {"sceneName": ")") + scene +
                            R"(", "musicType": "GP_Camp"}})");
    content().Write("resources/Platforms/AndroidPlatform.json",
                    R"({"type": "Template", "fields": {"object": {"name": "Android",
                        "components": [{"type": "AndroidPlatformManager"}]}}})");

    engine::SceneLoader& scenes = engine().Get<engine::SceneLoader>();
    scenes.RegisterScene("Scene_Loading", R"({"objects": [{"name": "LoadingRoot"}]})");
    scenes.RegisterScene("SceneA", kSceneA);
    scenes.RegisterScene("SceneB", kSceneB);
    for (const char* scene : {"OpeningScene", "TestMovementScene", "MainMenuScene", "DuckScene"})
        scenes.RegisterScene(scene, R"({"objects": [)" + Detective("[0, 0, 0]") + "]}");

    LoadScene("Boot", R"({"objects": [{"name": "PlatformLoader", "components": [
        {"type": "PlatformLoader", "fields": {"platforms": ["AndroidPlatform"]}}]}]})");
    game::BoolService::Setup();
    // The static instance points at a member of this fixture, so it is valid only while the
    // fixture lives.
    game::SettingsService::_instance = &settings;
    game::SaveService::Setup();
    LoadScene("Scene_Services2", kServices);
    // Scene loads during a change would otherwise take the services with them, including the one
    // that runs the change.
    engine::GameObject::DontDestroyOnLoad(engine::GameObject::Find("Services"));
}

AreaFixture::~AreaFixture() {
    // A test may end in the middle of a change with the game paused; the pause is static state and
    // would carry over into the next test.
    game::TimeService::SetPause(false);
}

game::InstanceArea* AreaFixture::Area(const std::string& name) {
    return engine::Resources::Load<game::InstanceArea>(name);
}

void AreaFixture::Change(const std::string& area, const glm::vec3& position,
                         const std::optional<std::string>& teleportName, bool canAutoSave) {
    game::InstanceService::ChangeInstance(Area(area), position, -1, canAutoSave, teleportName, false);
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame. A limit of 2 s means 120 frames and up to 121 tests.
bool AreaFixture::StepUntil(const std::function<bool()>& done, double maxSeconds) {
    const int frames = static_cast<int>(maxSeconds * 60.0);
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        Step();
    }
    return done();
}

bool AreaFixture::LoadingScene() { return game::InstanceService::LoadingScene; }

std::string AreaFixture::SlotPath() { return (content().path() / "persistent" / "SavegameData_0.kwf").string(); }

float AreaFixture::FadeAlpha() {
    // -1 lies outside the range of an alpha, so without a fade neither a check for darkness nor
    // one for a clear screen can pass by accident.
    return game::FadeAnimation::Instance ? game::FadeAnimation::Instance->image->alpha() : -1.0f;
}

glm::vec3 AreaFixture::DetectivePosition() {
    return game::PlayerUnit::Instance ? game::PlayerUnit::Instance->transform()->position() : glm::vec3(-99.0f);
}

}  // namespace areatest
