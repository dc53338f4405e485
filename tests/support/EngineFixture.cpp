/*
 * Gives each test its own engine and its own folder on disk. The constructor points a headless
 * engine at that folder, or at a content root the test names, and LoadScene then feeds it scenes
 * as text. Saved data goes below the temp folder in both cases, so a test never writes it into
 * real content.
 */
#include "tests/support/EngineFixture.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

#include "engine/core/RunStatics.h"
#include "engine/core/Scene.h"
#include "engine/data/SceneLoader.h"

namespace testsupport {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running side by side, and the counter separates
    // folders within one program.
    path_ = std::filesystem::temp_directory_path() /
            ("casebook-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code error;
    // The overload with an error code does not throw on a failed removal, which matters in a
    // destructor.
    std::filesystem::remove_all(path_, error);
}

void TempDir::Write(const std::string& relativePath, const std::string& contents) const {
    const std::filesystem::path file = path_ / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
}

EngineFixture::EngineFixture(std::filesystem::path contentRoot) {
    engine::EngineConfig config;
    config.headless = true;
    config.contentRoot = contentRoot.empty() ? content_.path() : std::move(contentRoot);
    config.persistentDataPath = content_.path() / "persistent";
    engine_ = std::make_unique<engine::Engine>(config);
    engine::SceneLoader::InstallInto(*engine_);
}

// The process-wide stores go first, so handlers the test put on static events (which capture its
// locals) are gone before the teardown could raise them; the engine puts them back again after.
EngineFixture::~EngineFixture() {
    engine::RunStatics::ResetAll();
    engine_.reset();
}

engine::Scene* EngineFixture::LoadScene(const std::string& name, const std::string& json, engine::LoadSceneMode mode) {
    engine_->Get<engine::SceneLoader>().RegisterScene(name, json);
    auto operation = engine::SceneManager::LoadSceneAsync(name, mode);
    // The load is asynchronous and finishes in this step, so the result can be read right after
    // it.
    Step();
    return operation->failed() ? nullptr : engine::SceneManager::GetSceneByName(name);
}

}  // namespace testsupport
