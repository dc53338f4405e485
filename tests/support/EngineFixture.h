#pragma once
// EngineFixture: a fresh headless engine per test, with helpers to build scenes from JSON text
// (the format content/ uses) and to step frames. Each test starts with the game's static stores
// as a run starts them (engine/core/RunStatics.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/DeviceEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace testsupport {

/// A folder under the system temp dir, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    /// Writes a file below the folder, creating folders on the way.
    void Write(const std::string& relativePath, const std::string& contents) const;

private:
    std::filesystem::path path_;
};

class EngineFixture : public ::testing::Test {
protected:
    /// Content root for the engine; the default is an empty temp folder (tests add files to it).
    explicit EngineFixture(std::filesystem::path contentRoot = {});
    ~EngineFixture() override;

    engine::Engine& engine() { return *engine_; }
    TempDir& content() { return content_; }
    /// Registers a scene from JSON text, asks for it and steps the frame in which it loads.
    engine::Scene* LoadScene(const std::string& name, const std::string& json,
                             engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
    void Step(int frames = 1) { engine_->StepFrames(frames); }
    /// Steps frames until `done` holds, at most `seconds` of them; answers whether it holds.
    template <class Done>
    bool StepUntil(Done done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Step();
        return done();
    }
    /// A finger down at screen pixels (from the bottom-left corner) and up there a frame later.
    void Tap(glm::vec2 at) {
        engine_->devices().Push({engine::DeviceEventKind::PointerDown, at.x, at.y, "", 0});
        Step();
        engine_->devices().Push({engine::DeviceEventKind::PointerUp, at.x, at.y, "", 0});
        Step();
    }
    /// A key pressed and released over two frames, by the key's name ("Escape").
    void PressKey(const std::string& name) {
        engine_->devices().Push({engine::DeviceEventKind::KeyDown, 0, 0, name, 0});
        Step();
        engine_->devices().Push({engine::DeviceEventKind::KeyUp, 0, 0, name, 0});
        Step();
    }

private:
    TempDir content_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testsupport
