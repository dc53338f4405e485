// Drawing headless through the software renderer: a small UI scene over a world quad, checked
// pixel by pixel where known elements must be, and written as a PNG as the runner does.
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "tests/engine/ui/UiScene.h"
#include "tests/engine/render/SoftwareRenderFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Png.h"
#include "tests/support/Process.h"

namespace {

using uitest::CanvasObject;
using uitest::ImageComponent;
using uitest::Json;
using uitest::Rect;

// The components of an object with a single image of this colour, opaque unless an alpha is given.
Json Colored(float r, float g, float b, float a = 1.0f) { return Json::array({ImageComponent({{"color", {r, g, b, a}}})}); }

// The camera looks at the origin from a 45 degree pitch. Its black background makes blended
// colours easy to work out: half-transparent blue over it is 0, 0, 128.
Json World() {
    return {{"name", "Camera"},
            {"tag", "MainCamera"},
            {"position", {0, 10, -10}},
            {"rotation", {45, 0, 0}},
            {"components",
             {{{"type", "Camera"}, {"fields", {{"orthographicSize", 5.0}, {"backgroundColor", {0, 0, 0, 1}}}}}}}};
}

// At 108 pixels a unit the tile is 432 pixels wide and, foreshortened by the pitch, about 305
// high, so it stays clear of the screen corner where the background is read.
Json Ground() {
    // A green floor tile under the camera's gaze: the centre of the screen.
    return {{"name", "Tile"},
            {"components", {{{"type", "ShapeRenderer"}, {"fields", {{"shape", "Quad"}, {"size", {4, 1, 4}}, {"color", {0, 1, 0, 1}}}}}}}};
}

class Screenshot : public rendertest::SoftwareRenderFixture {};

TEST_F(Screenshot, DrawsTheWorldThenTheUiWithMasksAndGroups) {
    engine::SoftwareBackend& software = UseSoftware();
    // Later objects are drawn over earlier ones. HalfBlue overlaps Red only for x 200 to 300 and y
    // 150 to 200, so (250, 175) mixes the two while (350, 175) lies over the background. Yellow is
    // larger than its masked parent, whose right edge is at x 700: (750, 150) is inside Yellow but
    // outside the mask. A fill of 0.25 covers 50 of 200 pixels and ends at x 1250, between the two
    // points read.
    const Json ui = CanvasObject(
        "Canvas",
        {Rect("Red", 100, 100, 200, 100, Colored(1, 0, 0)),
         Rect("HalfBlue", 200, 150, 200, 100, Colored(0, 0, 1, 0.5f)),
         Rect("Window", 600, 100, 100, 100, Json::array({ImageComponent({{"color", {1, 1, 1, 1}}}), {{"type", "Mask"}, {"fields", {{"showMaskGraphic", false}}}}}),
              {Rect("Yellow", 0, 0, 300, 300, Colored(1, 1, 0))}),
         Rect("Faded", 1000, 100, 100, 100,
              Json::array({ImageComponent({{"color", {1, 1, 1, 1}}}), {{"type", "CanvasGroup"}, {"fields", {{"alpha", 0.0}}}}})),
         Rect("Fill", 1200, 100, 200, 100,
              Json::array({ImageComponent({{"color", {1, 0, 1, 1}}, {"type", "Filled"}, {"fillAmount", 0.25}})}))});
    ASSERT_NE(LoadScene("Shot", uitest::Scene(Json::array({World(), Ground(), ui}))), nullptr);
    Step();
    // Stops here if nothing was drawn, since the pixel checks below need a frame to read.
    ASSERT_TRUE(software.HasFrame());
    ExpectPixel(software, 960, 540, {0, 255, 0, 255}, "the floor tile in the middle of the screen");
    ExpectPixel(software, 20, 1060, {0, 0, 0, 255}, "the camera's background");
    ExpectPixel(software, 150, 120, {255, 0, 0, 255}, "the red image");
    ExpectPixel(software, 250, 175, {128, 0, 128, 255}, "half-transparent blue over red");
    ExpectPixel(software, 350, 175, {0, 0, 128, 255}, "half-transparent blue over the background");
    ExpectPixel(software, 650, 150, {255, 255, 0, 255}, "yellow inside the mask, the mask itself hidden");
    ExpectPixel(software, 750, 150, {0, 0, 0, 255}, "yellow clipped outside the mask");
    ExpectPixel(software, 1050, 150, {0, 0, 0, 255}, "a group at alpha 0 hides its image");
    ExpectPixel(software, 1220, 150, {255, 0, 255, 255}, "the filled quarter");
    ExpectPixel(software, 1300, 150, {0, 0, 0, 255}, "past the fill");
}

TEST_F(Screenshot, APictureLessSpriteIsAReadablePlaceholder) {
    engine::SoftwareBackend& software = UseSoftware();
    ASSERT_NE(LoadScene("Placeholder", uitest::Scene(Json::array({CanvasObject(
                                           "Canvas", {Rect("Sprite", 100, 100, 300, 80,
                                                           Json::array({ImageComponent({{"sprite", "velt2_lak_beachBall01"}})})),
                                                      Rect("Label", 100, 300, 600, 80,
                                                           Json::array({{{"type", "RichText"},
                                                                         {"fields", {{"text", "<b>Lantern</b>"}, {"fontSize", 60},
                                                                                     {"color", {1, 1, 1, 1}}}}}}))})}))),
              nullptr);
    Step();
    // This point is 5 pixels inside the sprite's corner, where the fill is expected rather than
    // the name, so it serves as the reference for finding the text.
    const glm::u8vec4 fill = software.PixelAt(105, 105);
    EXPECT_GT(static_cast<int>(fill.x) + fill.y + fill.z, 3 * 100) << "a pale tint fills the shape";
    int dark = 0, lit = 0;
    // The row at y 140 is the middle of the sprite, which spans y 100 to 180, and the scan stays
    // 10 pixels off its sides. A pixel counts as text when its three channels together are more
    // than 150 below the fill.
    for (int x = 110; x < 390; ++x) {
        const glm::u8vec4 p = software.PixelAt(x, 140);
        if (static_cast<int>(p.x) + p.y + p.z < static_cast<int>(fill.x) + fill.y + fill.z - 150) ++dark;
    }
    EXPECT_GT(dark, 10) << "the sprite's name is written across it";
    // The scan covers the label's whole box of 600 x 80 pixels. The low threshold of 200 asks only
    // that glyphs appear, not that they have an exact shape.
    for (int x = 100; x < 700; ++x)
        for (int y = 300; y < 380; ++y)
            if (software.PixelAt(x, y).x > 200) ++lit;
    EXPECT_GT(lit, 200) << "the label's glyphs are drawn";
}

// A small picture stretched over the whole screen (a backdrop, a dimmer) is drawn whole: the
// software renderer garbles such a picture when it is drawn as two triangles.
TEST_F(Screenshot, APictureStretchedOverTheScreenIsDrawnWhole) {
    engine::SoftwareBackend& software = UseSoftware();
    // The picture is written before the scene that names it is loaded. At 320 x 180 it is
    // stretched six times in each direction to cover the screen.
    content().Write("sprites/Backdrop.svg",
                    R"(<svg xmlns="http://www.w3.org/2000/svg" width="320" height="180"><rect width="320" height="180" fill="#3080c0"/></svg>)");
    ASSERT_NE(LoadScene("Backdrop", uitest::Scene(Json::array({CanvasObject(
                                        "Canvas", {Rect("Backdrop", 0, 0, 1920, 1080, Json::array({ImageComponent({{"sprite", "Backdrop"}})}))})}))),
              nullptr);
    Step();
    int wrong = 0;
    // The grid takes 27 rows of 52 points, 1404 in all, instead of two million pixels. It reaches
    // across the whole screen, so damage to either half along a diagonal shows up.
    for (int y = 2; y < 1080; y += 41)
        for (int x = 2; x < 1920; x += 37) {
            const glm::u8vec4 p = software.PixelAt(x, y);
            // The channels of the fill #3080c0, allowed to be off by two. The subtraction is done
            // in int, so a darker pixel gives a negative difference and does not wrap.
            if (std::abs(p.x - 0x30) > 2 || std::abs(p.y - 0x80) > 2 || std::abs(p.z - 0xc0) > 2) ++wrong;
        }
    EXPECT_EQ(wrong, 0) << "pixels of the sampled grid that are not the picture's colour";
}

TEST_F(Screenshot, TheRunnerWritesScreenshotsHeadless) {
    content().Write("scenes/Shot.json", uitest::Scene(Json::array({CanvasObject("Canvas", {Rect("Red", 0, 0, 1920, 1080, Colored(1, 0, 0))})})));
    // The script takes the picture only after its wait, and then quits so that the run ends by
    // itself.
    content().Write("script.txt", "wait 2\nscreenshot first\nquit\n");
    const auto shots = content().path() / "shots";
    // The scene and script must be on disk before the program starts, as it reads them by path.
    // Paths are quoted in case the directory holds characters special to the shell, and the data
    // and screenshots go under the test's own content directory.
    const auto run = testsupport::RunCasebook("--headless --content " + testsupport::ShellQuote(content().path().string()) +
                                              " --scene Shot --data-dir " + testsupport::ShellQuote((content().path() / "data").string()) +
                                              " --script " + testsupport::ShellQuote((content().path() / "script.txt").string()) +
                                              " --screenshots " + testsupport::ShellQuote(shots.string()));
    // The exit code is checked before the picture is read, and the program's output is printed, so
    // a failed run is not mistaken for a bad image.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto picture = testsupport::ReadPng(shots / "first.png");
    ASSERT_TRUE(picture) << run.output;
    EXPECT_EQ(picture->size, glm::ivec2(1920, 1080));
    EXPECT_EQ(testsupport::PixelOf(*picture, 960, 540), glm::u8vec4(255, 0, 0, 255));
}

}  // namespace
