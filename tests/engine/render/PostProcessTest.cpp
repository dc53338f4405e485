// A camera's post-processing volume, drawn by the software renderer: a world quad of a known
// colour read back after each colour adjustment, the UI over it left alone, and the vignette.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "tests/engine/render/SoftwareRenderFixture.h"
#include "tests/engine/ui/UiScene.h"

namespace {

using uitest::Json;

// The world quad's colour, which the camera's background shares: 204, 102, 51 on screen.
const Json kOrange = {0.8, 0.4, 0.2, 1.0};

// The background has the tile's colour, so a pixel far outside the tile must grade to the same
// result as one on it. The volume is added without fields, and each test sets what it needs
// through the pointer found in SetUp.
Json GradedCamera() {
    return {{"name", "Camera"},
            {"tag", "MainCamera"},
            {"position", {0, 10, -10}},
            {"rotation", {45, 0, 0}},
            {"components",
             {{{"type", "Camera"}, {"fields", {{"orthographicSize", 5.0}, {"backgroundColor", kOrange}}}},
              {{"type", "PostProcessVolume"}}}}};
}

// The tile lies at the origin, under the camera's gaze. At 108 pixels a unit, its 4 units span 432
// pixels across the screen's centre.
Json OrangeTile() {
    return {{"name", "Tile"},
            {"components",
             {{{"type", "ShapeRenderer"}, {"fields", {{"shape", "Quad"}, {"size", {4, 1, 4}}, {"color", kOrange}}}}}}};
}

// The panel covers x 100 to 300 and y 100 to 200, clear of the two points where the world's colour
// is read.
Json RedPanel() {
    return uitest::CanvasObject(
        "Canvas", {uitest::Rect("Red", 100, 100, 200, 100, Json::array({uitest::ImageComponent({{"color", {1, 0, 0, 1}}})}))});
}

class PostProcess : public rendertest::SoftwareRenderFixture {
protected:
    // The software renderer goes in before the scene loads. A failed ASSERT here keeps the test
    // body from running, so tests may use volume without checking it.
    void SetUp() override {
        software = &UseSoftware();
        ASSERT_NE(LoadScene("Graded", uitest::Scene(Json::array({GradedCamera(), OrangeTile(), RedPanel()}))), nullptr);
        volume = engine::GameObject::Find("Camera")->GetComponent<engine::PostProcessVolume>();
        ASSERT_NE(volume, nullptr);
    }
    // This looks at the draw list of the last frame, so a test must step after changing the volume
    // for the answer to reflect the change.
    bool FrameHasPostProcessing() {
        return !engine().Get<engine::RenderSystem>().lastDrawList().passes().empty();
    }

    engine::SoftwareBackend* software = nullptr;
    engine::PostProcessVolume* volume = nullptr;
};

constexpr int kCentreX = 960, kCentreY = 540;

TEST_F(PostProcess, EachColourAdjustmentGradesTheWorld) {
    struct Case {
        const char* what;
        void (*set)(engine::ColorAdjustments&);
        glm::u8vec4 expected;
    };
    // Expected values follow from 0.8, 0.4, 0.2 with results clamped to 0..1. Contrast 50 scales
    // the distance from 0.5 by 1.5: 0.8 becomes 0.95, or 242, and 0.2 becomes 0.05, or 13.
    // Saturation 100 doubles the distance from the luma 0.47: red passes 1 and reads 255, green
    // drops to 0.33, or 84, and blue falls below 0.
    const Case cases[] = {
        {"exposure +1 doubles", [](auto& a) { a.postExposure = {true, 1.0f}; }, {255, 204, 102, 255}},
        {"exposure -1 halves", [](auto& a) { a.postExposure = {true, -1.0f}; }, {102, 51, 26, 255}},
        {"contrast 50 spreads from mid grey", [](auto& a) { a.contrast = {true, 50.0f}; }, {242, 89, 13, 255}},
        {"contrast -100 is flat mid grey", [](auto& a) { a.contrast = {true, -100.0f}; }, {128, 128, 128, 255}},
        {"the filter multiplies", [](auto& a) { a.colorFilter = {true, {0.5f, 1.0f, 0.5f, 1.0f}}; }, {102, 102, 26, 255}},
        {"hue 120 turns a third of the wheel", [](auto& a) { a.hueShift = {true, 120.0f}; }, {51, 204, 102, 255}},
        {"hue -180 turns to the opposite", [](auto& a) { a.hueShift = {true, -180.0f}; }, {51, 153, 204, 255}},
        {"saturation -100 is grey of the same luma", [](auto& a) { a.saturation = {true, -100.0f}; }, {120, 120, 120, 255}},
        {"saturation 100 doubles the colour", [](auto& a) { a.saturation = {true, 100.0f}; }, {255, 84, 0, 255}},
        {"the demo's sepia", [](auto& a) {
             // Contrast scales the distance from 0.5 by 0.85, giving 0.755, 0.415, 0.245. The
             // filter turns that into 0.735, 0.397, 0.098, whose luma is 0.447. Keeping 31.2% of
             // the distance from that luma gives 137, 110, 86. Another order of steps would give
             // other numbers.
             a.postExposure = {true, 0.0f};
             a.contrast = {true, -15.0f};
             a.colorFilter = {true, {0.9734455f, 0.9559735f, 0.4019779f, 1.0f}};
             a.hueShift = {true, 0.0f};
             a.saturation = {true, -68.8f};
         }, {137, 110, 86, 255}},
    };
    for (const Case& c : cases) {
        // Each case starts from neutral settings, otherwise the adjustments of earlier cases would
        // add up.
        volume->colorAdjustments = {};
        c.set(volume->colorAdjustments);
        Step();
        ExpectPixel(*software, kCentreX, kCentreY, c.expected, c.what);
        ExpectPixel(*software, 20, 1060, c.expected, c.what);  // the camera's background is graded too
    }
    // The sepia is a yellowish brown, far less saturated than the orange under it.
    const glm::u8vec4 sepia = software->PixelAt(kCentreX, kCentreY);
    // The two order checks make red the largest and blue the smallest channel, which the ratio
    // below relies on.
    EXPECT_GT(sepia.x, sepia.y);
    EXPECT_GT(sepia.y, sepia.z);
    // Saturation here is (largest - smallest) / largest: 51 / 137 is 0.372 for the sepia, just
    // under half of the orange's 0.75.
    EXPECT_LT(static_cast<float>(sepia.x - sepia.z) / sepia.x, 0.5f * (204.0f - 51.0f) / 204.0f);
}

TEST_F(PostProcess, AnAdjustmentWithItsOverrideOffOrAtItsNeutralValueChangesNothingAndCostsNothing) {
    auto& a = volume->colorAdjustments;
    // The values are far from neutral, so a single one applied despite its override being off
    // would show in the pixel.
    a.postExposure = {false, 2.0f};
    a.contrast = {false, 80.0f};
    a.colorFilter = {false, {0, 0, 1, 1}};
    a.hueShift = {false, 90.0f};
    a.saturation = {false, -100.0f};
    volume->vignette.intensity = {false, 1.0f};
    Step();
    ExpectPixel(*software, kCentreX, kCentreY, {204, 102, 51, 255}, "overrides off");
    EXPECT_FALSE(FrameHasPostProcessing()) << "a frame nothing grades has no post-processing pass";

    // a refers to the volume's own settings, so this resets them in place. Only the override flags
    // are then switched on, leaving the default values to prove neutral.
    a = {};
    a.postExposure.overrideState = a.contrast.overrideState = a.colorFilter.overrideState = true;
    a.hueShift.overrideState = a.saturation.overrideState = true;
    Step();
    ExpectPixel(*software, kCentreX, kCentreY, {204, 102, 51, 255}, "overrides on at neutral values");
    EXPECT_FALSE(FrameHasPostProcessing()) << "neutral values are no grading at all";

    // This setting would turn the pixel to grey 120 if the disabled volume were still read.
    volume->colorAdjustments.saturation = {true, -100.0f};
    volume->setEnabled(false);
    Step();
    ExpectPixel(*software, kCentreX, kCentreY, {204, 102, 51, 255}, "a disabled volume");
}

TEST_F(PostProcess, TheUiOverTheWorldIsNotGraded) {
    // Both effects are on at once: a panel drawn before the grading would lose its red to the
    // saturation and be darkened by the vignette as well.
    volume->colorAdjustments.saturation = {true, -100.0f};
    volume->vignette.intensity = {true, 1.0f};
    Step();
    ExpectPixel(*software, 150, 150, {255, 0, 0, 255}, "the red panel keeps its colour");
    ExpectPixel(*software, kCentreX, kCentreY, {120, 120, 120, 255}, "the world beside it is grey");
}

TEST_F(PostProcess, TheVignetteDarkensTheCornersAndLeavesTheCentre) {
    volume->vignette.intensity = {true, 0.245f};
    Step();
    ExpectPixel(*software, kCentreX, kCentreY, {204, 102, 51, 255}, "the centre");
    // At a corner 0.735 × ½ from the centre in each axis: 1 - 2 × 0.3675² = 0.73 of the colour.
    for (const glm::ivec2 corner : {glm::ivec2(0, 0), glm::ivec2(1919, 0), glm::ivec2(0, 1079), glm::ivec2(1919, 1079)})
        ExpectPixel(*software, corner.x, corner.y, {149, 74, 37, 255}, "a corner");
    // The middle of an edge is off centre in one axis only, so it loses half as much as a corner:
    // 1 - 0.3675² is 0.865, or about 176 of 204.
    const glm::u8vec4 edge = software->PixelAt(0, kCentreY);
    EXPECT_LT(edge.x, 204) << "the middle of an edge is darkened";
    EXPECT_GT(edge.x, 149) << "less than a corner";

    // A new intensity remakes the gradient.
    volume->vignette.intensity.value = 0.0f;
    // The override is still on, so the value 0 alone has to end the effect. A gradient kept from
    // the earlier intensity would leave this corner at 149.
    Step();
    ExpectPixel(*software, 0, 0, {204, 102, 51, 255}, "no vignette at intensity 0");
}

}  // namespace
