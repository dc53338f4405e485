// The orthographic camera looking down at an angle: world points to the screen and back, the
// ray through a touch point, and the main-camera choice.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineFixture.h"

namespace {

class OrthographicCamera : public testsupport::EngineFixture {
protected:
    engine::Camera* MakeCamera(const char* name, const char* tag) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->setTag(tag);
        object->transform()->setPosition({0, 10, -10});
        object->transform()->setEulerAngles({45, 0, 0});
        auto* camera = object->AddComponent<engine::Camera>();
        camera->orthographicSize = 5.0f;
        return camera;
    }
};

TEST_F(OrthographicCamera, ProjectsTheGroundAndCastsRaysBack) {
    engine::Camera* camera = MakeCamera("Cam", "MainCamera");
    // The camera looks at the origin: it lands in the middle of the 1920 x 1080 screen.
    const glm::vec3 centre = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 960.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 540.0f, 1e-3f);
    EXPECT_NEAR(centre.z, std::sqrt(200.0f), 1e-3f);
    // One unit to the right is 108 pixels (1080 / (2 x 5)); one unit deeper on the ground rises
    // by cos 45 degrees of that.
    EXPECT_NEAR(camera->WorldToScreenPoint({1, 0, 0}).x, 960.0f + 108.0f, 1e-3f);
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 1}).y, 540.0f + 108.0f * std::sqrt(0.5f), 1e-3f);

    const engine::CameraRay ray = camera->ScreenPointToRay({960.0f + 216.0f, 540.0f});
    // Where the ray meets the ground plane y = 0.
    const float t = -ray.origin.y / ray.direction.y;
    const glm::vec3 hit = ray.GetPoint(t);
    EXPECT_NEAR(hit.x, 2.0f, 1e-3f);
    EXPECT_NEAR(hit.z, 0.0f, 1e-3f);
    const glm::vec3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint({3, 1, 2}));
    EXPECT_NEAR(glm::length(back - glm::vec3(3, 1, 2)), 0.0f, 1e-3f);
}

TEST_F(OrthographicCamera, TheTaggedCameraIsMain) {
    EXPECT_EQ(engine::Camera::main(), nullptr);
    engine::Camera* other = MakeCamera("Other", "Untagged");
    EXPECT_EQ(engine::Camera::main(), other);
    engine::Camera* main = MakeCamera("Main", "MainCamera");
    EXPECT_EQ(engine::Camera::main(), main);
    main->setEnabled(false);
    EXPECT_EQ(engine::Camera::main(), other);
}

}  // namespace
