// The Reception's camera turning sepia, as the cutscene dialogue box asks: the picture drawn by
// the software renderer loses most of its colour and leans yellow-brown, and a screenshot of it
// is written to the build's test-screenshots folder beside the plain one.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/Gameplay/Camera/CameraSepia.h"
#include "tests/support/ReceptionFixture.h"

namespace {

class ReceptionSepia : public testsupport::ReceptionFixture {
protected:
    struct Tint {
        float saturation = 0.0f;  // the mean of (max - min) / max over the sampled pixels
        float warmth = 0.0f;      // the mean of red - blue, 0..255
    };
    /// The picture's colour over a grid of pixels across the world (the UI sits at the edges).
    Tint Sample() {
        Tint tint;
        int count = 0;
        for (int y = 200; y < 900; y += 50)
            for (int x = 300; x < 1620; x += 60) {
                const glm::u8vec4 p = software->PixelAt(x, y);
                const int high = std::max({p.x, p.y, p.z}), low = std::min({p.x, p.y, p.z});
                tint.saturation += high > 0 ? static_cast<float>(high - low) / static_cast<float>(high) : 0.0f;
                tint.warmth += static_cast<float>(p.x) - static_cast<float>(p.z);
                ++count;
            }
        tint.saturation /= static_cast<float>(count);
        tint.warmth /= static_cast<float>(count);
        return tint;
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

TEST_F(ReceptionSepia, SepiaOnGradesTheReceptionYellowBrownAndLessSaturated) {
    ASSERT_TRUE(StepUntil([&] { return !rig->changingCameraSize(); }, 2));
    Screenshot("sepia_0_plain");
    const Tint plain = Sample();

    ASSERT_TRUE(game::CameraSepia::Instance);
    game::CameraSepia::Instance->SepiaOn();
    StepSeconds(0.375f);
    Screenshot("sepia_1_on");
    const Tint sepia = Sample();
    EXPECT_LT(sepia.saturation, plain.saturation * 0.6f);
    EXPECT_GT(sepia.warmth, 10.0f) << "red stays above blue: a yellow-brown cast";

    game::CameraSepia::Instance->SepiaOff();
    StepSeconds(0.8f);
    EXPECT_NEAR(Sample().saturation, plain.saturation, 0.01f) << "the picture's colour comes back";
}

}  // namespace
