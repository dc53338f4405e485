#pragma once
// ReceptionFixture: the demo content booted straight into the Reception area with all its
// services (Scene_Boot_Reception), or into another area through its own boot scene, drawn by
// the software renderer, and taps on world points through the input layer.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/SoftwareBackend.h"
#include "game/Gameplay/Camera/CameraFollow.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "tests/support/EngineFixture.h"

namespace testsupport {

class ReceptionFixture : public EngineFixture {
protected:
    explicit ReceptionFixture(std::string bootScene = "Scene_Boot_Reception");
    void SetUp() override;

    /// Steps frames until `done` holds, at most `seconds` of them, calling `eachFrame` after each.
    bool StepUntil(const std::function<bool()>& done, double seconds, const std::function<void()>& eachFrame = [] {});
    /// A finger down on the screen point where `world` shows, and up one frame later.
    void TapAt(const glm::vec3& world);
    void PressAt(const glm::vec3& world);
    void Lift();
    glm::vec3 At() const;
    float GroundDistance(const glm::vec3& goal) const;
    /// The object name of the detective's current interaction target ("" none).
    std::string CurrentTarget() const;
    /// Writes the screen to build/test-screenshots/Reception_<name>.png.
    void Screenshot(const std::string& name);

    engine::SoftwareBackend* software = nullptr;
    game::PlayerUnit* player = nullptr;
    game::CameraFollow* rig = nullptr;

private:
    std::string bootScene_;
    glm::vec2 lastPress_{0.0f};
};

}  // namespace testsupport
