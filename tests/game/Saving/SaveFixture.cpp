#include "tests/game/Saving/SaveFixture.h"

#include "engine/format/Base64.h"
#include "engine/os/FileSystem.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Platforms/PlatformManager.h"
#include "game/Saving/SaveHooks.h"
#include "game/Saving/SaveService.h"
#include "tests/support/GameStatics.h"

namespace savetest {

SaveFixture::SaveFixture() {
    ClearStores();
    for (const char* flag : {"b_velt2_end_game_state", "b_velt2_act3_still_in_tent", "b_velt2_act3"})
        content().Write(std::string("resources/Bools/") + flag + ".json",
                        R"({"type": "StateBool", "fields": {"data": {"Value": false}}})");
    content().Write("resources/Platforms/AndroidPlatform.json",
                    R"({"type": "Template", "fields": {"object": {"name": "Android",
                        "components": [{"type": "AndroidPlatformManager"}]}}})");
    LoadScene("Boot", R"({"objects": [{"name": "PlatformLoader", "components": [
        {"type": "PlatformLoader", "fields": {"platforms": ["AndroidPlatform"]}}]}]})");
    game::BoolService::Setup();
    game::SettingsService::_instance = &settings;
    std::filesystem::create_directories(content().path() / "persistent");
}

SaveFixture::~SaveFixture() { ClearStores(); }

void SaveFixture::ClearStores() { testsupport::ResetSaveStores(); }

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
    const auto bytes = text ? engine::Base64::Decode(*text) : std::nullopt;
    return bytes.value_or(std::vector<std::uint8_t>{});
}

}  // namespace savetest
