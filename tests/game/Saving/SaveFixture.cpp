/*
 * Builds a small game world from JSON text written into the test's content folder, so save tests
 * need no real assets. The constructor writes the flag, platform and area resources first, then
 * loads the scenes that name them. The area service is kept as scene text so that it can be loaded
 * again after a change of area. Much of what the tests look at is static state of the game's
 * services, which outlives a single fixture object.
 */
#include "tests/game/Saving/SaveFixture.h"

#include "engine/core/GameObject.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/format/Base64.h"
#include "engine/os/FileSystem.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Platforms/PlatformManager.h"
#include "game/Saving/SaveService.h"
#include "game/Utility/TimeService.h"

namespace savetest {
namespace {

// Each name becomes both a resource file and an entry in the service's list, so an area added here
// reaches both.
const char* const kAreas[] = {"Velt2_Reception", "Velt2_Lake", "Velt2_VIP_Interior", "Velt2_Bedroom", "OpeningScene",
                              "TestMovementArea"};

}  // namespace

SaveFixture::SaveFixture() {
    for (const char* flag : {"b_velt2_end_game_state", "b_velt2_act3_still_in_tent", "b_velt2_act3"})
        content().Write(std::string("resources/Bools/") + flag + ".json",
                        R"({"type": "StateBool", "fields": {"data": {"Value": false}}})");
    content().Write("resources/Platforms/AndroidPlatform.json",
                    R"({"type": "Template", "fields": {"object": {"name": "Android",
                        "components": [{"type": "AndroidPlatformManager"}]}}})");
    std::string areas;
    for (const char* area : kAreas) {
        content().Write(std::string("resources/Areas/") + area + ".json",
                        std::string(R"({"type": "InstanceArea", "fields": {"sceneName": ")") + area + R"("}})");
        // The separator goes before every name but the first: two areas give "Velt2_Reception",
        // "Velt2_Lake" in quotes, with no trailing comma.
        areas += std::string(areas.empty() ? "" : ", ") + "\"" + area + "\"";
    }
    LoadScene("Boot", R"({"objects": [{"name": "PlatformLoader", "components": [
        {"type": "PlatformLoader", "fields": {"platforms": ["AndroidPlatform"]}}]}]})");
    servicesScene_ = R"({"objects": [{"name": "Services", "components": [{"type": "InstanceService", "fields": {"InstanceAreas": [)" +
                     areas + "]}}]}]}";
    LoadServices();
    game::BoolService::Setup();
    // The service borrows the fixture's own member and does not own it, so a test can set values
    // through `settings` directly.
    game::SettingsService::_instance = &settings;
    std::filesystem::create_directories(content().path() / "persistent");
}

SaveFixture::~SaveFixture() {
    // The pause is static, so a test that ends paused would otherwise hand it to the next one.
    game::TimeService::SetPause(false);
}

game::InstanceArea* SaveFixture::Area(const std::string& name) { return engine::Resources::Load<game::InstanceArea>(name); }

void SaveFixture::LoadDetective(const glm::vec3& position) {
    // to_string keeps six decimals: 1.5 becomes 1.500000, and anything finer is lost.
    const std::string at = "[" + std::to_string(position.x) + ", " + std::to_string(position.y) + ", " +
                           std::to_string(position.z) + "]";
    LoadScene("Velt2_Reception", R"({"objects": [{"name": "Detective", "position": )" + at +
                                     R"(, "components": [{"type": "InteractionChecker"}, {"type": "PlayerUnit"}]}]})",
              engine::LoadSceneMode::Additive);
}

std::optional<std::string> SaveFixture::AreaChangedTo() {
    // The current area alone proves nothing, since it may be set with no change running; the
    // loading flag must be up too.
    if (!game::InstanceService::LoadingScene || !game::InstanceService::CurrentInstance) return std::nullopt;
    return game::InstanceService::CurrentInstance->assetName();
}

// Needs a live area service, as the instance is dereferenced unchecked.
glm::vec3 SaveFixture::PositionChangedTo() { return game::InstanceService::Instance->playerTeleportPosition; }

void SaveFixture::LoadServices() { LoadScene("Scene_Services2", servicesScene_, engine::LoadSceneMode::Additive); }

void SaveFixture::FinishAreaChange() {
    // Lowering the flag makes AreaChangedTo answer none until another change begins.
    game::InstanceService::LoadingScene = false;
    if (game::InstanceService::Instance) engine::GameObject::Destroy(game::InstanceService::Instance->gameObject());
    Step();
    LoadServices();
}

std::string SaveFixture::SlotPath() { return (content().path() / "persistent" / "SavegameData_0.kwf").string(); }
std::string SaveFixture::SettingsPath() { return (content().path() / "persistent" / "settings.st").string(); }

std::optional<std::string> SaveFixture::ReadText(const std::string& path) { return engine::FileSystem::ReadText(path); }

void SaveFixture::WriteText(const std::string& path, const std::string& text) {
    engine::FileSystem::WriteText(path, text);
}

void SaveFixture::WriteStream(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    WriteText(path, engine::Base64::Encode(bytes));
}

std::vector<std::uint8_t> SaveFixture::ReadStream(const std::string& path) {
    const std::optional<std::string> text = ReadText(path);
    // A missing file and text that does not decode both end as an empty vector, so a test cannot
    // tell them apart here.
    const auto bytes = text ? engine::Base64::Decode(*text) : std::nullopt;
    return bytes.value_or(std::vector<std::uint8_t>{});
}

}  // namespace savetest
