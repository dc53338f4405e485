// Every scene file of the demo loads without an authoring error: no unknown field, no reference
// that names nothing, no value of the wrong kind. The loader logs such a mistake and carries on,
// so without this a mistyped field would only show as something missing on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace {

std::vector<std::string> DemoSceneNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(CASEBOOK_SOURCE_CONTENT) / "scenes"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SceneFiles : public testsupport::EngineFixture, public testing::WithParamInterface<std::string> {
protected:
    SceneFiles() : EngineFixture(CASEBOOK_SOURCE_CONTENT) {}
};

TEST_P(SceneFiles, LoadWithoutAnAuthoringError) {
    engine::LogCapture log;
    engine::SceneManager::LoadSceneAsync(GetParam());
    Step(2);
    const std::string file = "scenes/" + GetParam() + ".json";
    for (const engine::LogLine& line : log.lines())
        if (line.text.find(file) != std::string::npos) ADD_FAILURE() << line.text;
}

INSTANTIATE_TEST_SUITE_P(Demo, SceneFiles, testing::ValuesIn(DemoSceneNames()),
                         [](const testing::TestParamInfo<std::string>& scene) { return scene.param; });

}  // namespace
