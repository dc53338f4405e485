/*
 * Boots a scene with the software renderer installed, then plays it by pushing pointer events to
 * the engine's devices and stepping frames. SetUp must have passed before the helpers are used,
 * since it fills the pointers they read. PressAt remembers its screen point, so Lift raises the
 * finger at that same point even when the camera has moved in between.
 */
#include "tests/support/ReceptionFixture.h"

#include <memory>
#include <utility>

#include "engine/core/DeviceEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Interaction/InteractionChecker.h"
#include "game/Interaction/InteractObject.h"
#include "tests/support/Png.h"

namespace testsupport {

ReceptionFixture::ReceptionFixture(std::string bootScene)
    : EngineFixture(CASEBOOK_SOURCE_CONTENT), bootScene_(std::move(bootScene)) {}

void ReceptionFixture::SetUp() {
    // The render system takes ownership of the backend; the raw pointer is kept for Screenshot.
    auto backend = std::make_unique<engine::SoftwareBackend>();
    software = backend.get();
    engine().Get<engine::RenderSystem>().SetBackend(std::move(backend));
    engine::SceneManager::LoadSceneAsync(bootScene_);
    ASSERT_TRUE(StepUntil([] { return game::PlayerUnit::Instance && !game::InstanceService::LoadingScene; }, 15));
    player = game::PlayerUnit::Instance.get();
    rig = game::CameraFollow::Instance.get();
    ASSERT_NE(rig, nullptr);
}

bool ReceptionFixture::StepUntil(const std::function<bool()>& done, double seconds,
                                 const std::function<void()>& eachFrame) {
    // A second counts as 60 frames, so 15 seconds allow 900 steps. The condition is tested before
    // each step, so one that already holds costs no frame, and once more at the end so the last
    // step counts too.
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) {
        Step();
        eachFrame();
    }
    return done();
}

void ReceptionFixture::PressAt(const glm::vec3& world) {
    const glm::vec3 screen = engine::Camera::main()->WorldToScreenPoint(world);
    lastPress_ = {screen.x, screen.y};
    engine().devices().Push({engine::DeviceEventKind::PointerDown, screen.x, screen.y, {}, 0});
    Step();
}

void ReceptionFixture::Lift() {
    engine().devices().Push({engine::DeviceEventKind::PointerUp, lastPress_.x, lastPress_.y, {}, 0});
    Step();
}

void ReceptionFixture::TapAt(const glm::vec3& world) {
    PressAt(world);
    Lift();
}

glm::vec3 ReceptionFixture::At() const { return player->transform()->position(); }

float ReceptionFixture::GroundDistance(const glm::vec3& goal) const {
    // Measured on the x and z axes, so a difference in height adds nothing.
    return glm::distance(glm::vec2(At().x, At().z), glm::vec2(goal.x, goal.z));
}

std::string ReceptionFixture::CurrentTarget() const {
    const game::InteractObject* current = player->interactionChecker->CurrentTrigger();
    return current ? current->gameObject()->name() : "";
}

void ReceptionFixture::Screenshot(const std::string& name) {
    Step();
    ASSERT_TRUE(SaveTestScreenshot(*software, "Reception_" + name));
}

}  // namespace testsupport
