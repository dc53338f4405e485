#pragma once
// SoftwareRenderFixture: a headless engine drawing through the software renderer, so a test can
// read back the pixels a frame put on screen.
#include <memory>

#include <glm/vec4.hpp>
#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "tests/support/EngineFixture.h"

namespace rendertest {

class SoftwareRenderFixture : public testsupport::EngineFixture {
protected:
    using EngineFixture::EngineFixture;

    /// Puts the software renderer behind the engine's drawing and hands it back.
    engine::SoftwareBackend& UseSoftware() {
        auto backend = std::make_unique<engine::SoftwareBackend>();
        engine::SoftwareBackend& software = *backend;
        engine().Get<engine::RenderSystem>().SetBackend(std::move(backend));
        return software;
    }

    /// The colour at a screen pixel, within two levels a channel (alpha is not compared).
    static void ExpectPixel(engine::SoftwareBackend& b, int x, int y, glm::u8vec4 expected, const char* what) {
        const glm::u8vec4 p = b.PixelAt(x, y);
        EXPECT_NEAR(p.x, expected.x, 2) << what;
        EXPECT_NEAR(p.y, expected.y, 2) << what;
        EXPECT_NEAR(p.z, expected.z, 2) << what;
    }
};

}  // namespace rendertest
