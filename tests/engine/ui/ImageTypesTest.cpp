// Sliced and radially filled images, drawn by the software renderer and checked where the
// player would see the frame's border, its stretched middle and the filled sector.
#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/RadialFill.h"
#include "tests/engine/ui/UiScene.h"
#include "tests/support/EngineFixture.h"

namespace {

using uitest::CanvasObject;
using uitest::ImageComponent;
using uitest::Json;
using uitest::Rect;

// A 64 x 64 frame: a dark ring 16 pixels wide around a light middle.
constexpr const char* kFrameSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
  <rect width="64" height="64" fill="#202020"/><rect x="16" y="16" width="32" height="32" fill="#E0E0E0"/></svg>)";

// Draw installs a software renderer, loads a canvas with the given images, runs one frame and
// hands back the renderer, whose pixels the tests then read. Sprites therefore have to be written
// to the content before Draw is called. Pixel rows count upwards from the bottom, like the
// rectangles' positions. The sprites use the greys 32 and 224, so below 60 means dark and above
// 200 means light. The outline of a radial fill is also tested on its own, as points in a unit
// square without any drawing.
class ImageTypes : public testsupport::EngineFixture {
protected:
    engine::SoftwareBackend& Draw(Json images) {
        auto backend = std::make_unique<engine::SoftwareBackend>();
        // The reference is taken before the pointer is moved away. The render system owns the
        // backend afterwards, so the reference holds only until another one is set or the engine
        // goes.
        engine::SoftwareBackend& software = *backend;
        engine().Get<engine::RenderSystem>().SetBackend(std::move(backend));
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has one
        // to return.
        EXPECT_NE(LoadScene("Images", uitest::Scene(Json::array({CanvasObject("Canvas", images)}))), nullptr);
        Step();
        return software;
    }
    // One channel is enough, since everything drawn here is grey or white.
    static int Grey(engine::SoftwareBackend& b, int x, int y) { return b.PixelAt(x, y).x; }
};

TEST_F(ImageTypes, ASlicedFrameKeepsItsBorderAndStretchesItsMiddle) {
    content().Write("sprites/UI/frame.svg", kFrameSvg);
    // Matches the 16 pixel ring of the picture on all four sides.
    content().Write("sprites/UI/frame.json", R"({"border": [16, 16, 16, 16]})");
    engine::SoftwareBackend& shot =
        Draw({Rect("Sliced", 100, 100, 400, 200, Json::array({ImageComponent({{"sprite", "UI/frame"}, {"type", "Sliced"}})})),
              Rect("Simple", 600, 100, 400, 200, Json::array({ImageComponent({{"sprite", "UI/frame"}})})),
              Rect("Hollow", 1100, 100, 400, 200,
                   Json::array({ImageComponent({{"sprite", "UI/frame"}, {"type", "Sliced"}, {"fillCenter", false}})}))});
    // The image spans x from 100 to 500 and its left border 100 to 116, so 108 lies in the border
    // and 130 in the middle. At the top the border covers y from 284 to 300.
    EXPECT_LT(Grey(shot, 108, 200), 60) << "the left border keeps its 16 pixels";
    EXPECT_GT(Grey(shot, 130, 200), 200) << "the middle starts right after it";
    EXPECT_GT(Grey(shot, 300, 200), 200);
    EXPECT_LT(Grey(shot, 300, 292), 60) << "the top border";
    // 64 pixels stretched to 400 make the border 100 wide, up to x = 700. The sliced image is
    // already light at this same distance from its edge.
    EXPECT_LT(Grey(shot, 630, 200), 60) << "a simple image stretches the border with the rest";
    EXPECT_LT(Grey(shot, 1108, 200), 60);
    EXPECT_LT(Grey(shot, 1300, 200), 60) << "a hollow frame shows the background in its middle";
    // The same spot of both frames, so only the missing centre can make the difference.
    EXPECT_LT(Grey(shot, 1300, 200), Grey(shot, 300, 200));
}

TEST_F(ImageTypes, ABorderWiderThanTheRectangleShrinksInProportion) {
    content().Write("sprites/frame.svg", kFrameSvg);
    content().Write("sprites/frame.json", R"({"border": [16, 16, 16, 16]})");
    engine::SoftwareBackend& shot =
        Draw({Rect("Small", 100, 100, 20, 200, Json::array({ImageComponent({{"sprite", "frame"}, {"type", "Sliced"}})}))});
    // Two borders of 16 need 32 pixels and the rectangle has 20, so both shrink by 20 / 32 to 10
    // and meet at x = 110. One probe lies in each half.
    EXPECT_LT(Grey(shot, 105, 200), 60);
    EXPECT_LT(Grey(shot, 115, 200), 60) << "the two halves of the border meet in the middle";
}

struct RadialCase {
    const char* name;
    engine::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    // The square has its origin at the bottom left. Points keep clear of the sector's edges, as
    // Contains counts an edge as inside.
    std::vector<glm::vec2> inside, outside;  // points of the unit square
};

class RadialFills : public ::testing::TestWithParam<RadialCase> {};

// Treats the outline as a fan of triangles around its first point and looks for one that holds p.
// Fewer than three points make no triangle, so an empty outline contains nothing. The condition
// adds to i instead of subtracting from the size, which is unsigned and would wrap round at 0.
bool Contains(const std::vector<glm::vec2>& fan, glm::vec2 p) {
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        const glm::vec2 a = fan[0], b = fan[i], c = fan[i + 1];
        const auto cross = [](glm::vec2 u, glm::vec2 v) { return u.x * v.y - u.y * v.x; };
        const float d1 = cross(b - a, p - a), d2 = cross(c - b, p - b), d3 = cross(a - c, p - c);
        // A point is outside a triangle when it lies left of one edge and right of another.
        // Testing for mixed signs works for either winding, so clockwise and anticlockwise fills
        // need no separate code.
        const bool negative = d1 < 0 || d2 < 0 || d3 < 0, positive = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive)) return true;
    }
    return false;
}

TEST_P(RadialFills, CoverTheirSector) {
    const RadialCase& c = GetParam();
    const auto fan = engine::RadialFill::Outline(c.method, c.origin, c.clockwise, c.amount);
    for (const glm::vec2 p : c.inside) EXPECT_TRUE(Contains(fan, p)) << p.x << ", " << p.y;
    for (const glm::vec2 p : c.outside) EXPECT_FALSE(Contains(fan, p)) << p.x << ", " << p.y;
}

using engine::FillMethod;
// Seen from the centre, a clockwise quarter from the bottom sweeps towards the left and covers the
// lower left, while the anticlockwise one covers the lower right. Three quarters from the top
// leave only the upper left empty. Half of the quarter turn about the corner starts upright and
// stops at the diagonal, so {0.1, 0.75} is in and {0.75, 0.1} is out.
INSTANTIATE_TEST_SUITE_P(
    Table, RadialFills,
    ::testing::Values(
        RadialCase{"AQuarterTurnClockwiseFromTheBottom", FillMethod::Radial360, 0, true, 0.25f, {{0.25f, 0.25f}}, {{0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}}},
        RadialCase{"AQuarterTurnAnticlockwiseFromTheBottom", FillMethod::Radial360, 0, false, 0.25f, {{0.75f, 0.25f}}, {{0.25f, 0.25f}, {0.75f, 0.75f}}},
        RadialCase{"ThreeQuartersFromTheTop", FillMethod::Radial360, 2, true, 0.75f, {{0.75f, 0.75f}, {0.75f, 0.25f}, {0.25f, 0.25f}}, {{0.25f, 0.75f}}},
        RadialCase{"AWholeTurnCoversAll", FillMethod::Radial360, 1, true, 1.0f, {{0.05f, 0.05f}, {0.95f, 0.95f}, {0.95f, 0.05f}, {0.05f, 0.95f}}, {}},
        RadialCase{"HalfAHalfTurnAboutTheBottomEdge", FillMethod::Radial180, 0, true, 0.5f, {{0.2f, 0.5f}}, {{0.8f, 0.5f}}},
        RadialCase{"HalfAQuarterTurnAboutTheBottomLeftCorner", FillMethod::Radial90, 0, true, 0.5f, {{0.1f, 0.75f}}, {{0.75f, 0.1f}}},
        RadialCase{"NothingAtZero", FillMethod::Radial360, 0, true, 0.0f, {}, {{0.5f, 0.4f}}}),
    [](const ::testing::TestParamInfo<RadialCase>& param) { return std::string(param.param.name); });

TEST_F(ImageTypes, ARadialFillIsDrawnOverItsRectangle) {
    // No origin or direction is given, and the defaults must give the same sector as the table's
    // first row. The rectangle's centre is at 200, 200, and one probe lies in each quarter.
    engine::SoftwareBackend& shot = Draw({Rect(
        "Dial", 100, 100, 200, 200,
        Json::array({ImageComponent({{"color", {1, 1, 1, 1}}, {"type", "Filled"}, {"fillMethod", "Radial360"}, {"fillAmount", 0.25}})}))});
    EXPECT_GT(Grey(shot, 150, 150), 200) << "the bottom-left quarter";
    EXPECT_LT(Grey(shot, 250, 150), 60);
    EXPECT_LT(Grey(shot, 250, 250), 60);
    EXPECT_LT(Grey(shot, 150, 250), 60);
}

}  // namespace

namespace {

// A 4:1 bar, light all over.
constexpr const char* kBarSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="16">
  <rect width="64" height="16" fill="#E0E0E0"/></svg>)";

TEST_F(ImageTypes, AnImageKeepingItsProportionsIsCentredAtTheLargestSizeThatFits) {
    content().Write("sprites/bar.svg", kBarSvg);
    // A 4:1 bar in a square of 400 becomes 400 by 100 and is centred, so it covers y from 250 to
    // 350. The probes at 120 and 480 fall below and above it, while x = 105 shows that the full
    // width is used.
    engine::SoftwareBackend& shot = Draw(
        {Rect("Kept", 100, 100, 400, 400, Json::array({ImageComponent({{"sprite", "bar"}, {"preserveAspect", true}})})),
         Rect("Stretched", 600, 100, 400, 400, Json::array({ImageComponent({{"sprite", "bar"}})}))});
    EXPECT_GT(Grey(shot, 300, 300), 200) << "the bar runs through the middle";
    EXPECT_GT(Grey(shot, 105, 300), 200) << "as wide as the rectangle";
    EXPECT_LT(Grey(shot, 300, 120), 100) << "and a quarter as high: the bottom stays clear";
    EXPECT_LT(Grey(shot, 300, 480), 100) << "and so does the top";
    EXPECT_GT(Grey(shot, 800, 120), 200) << "a stretched image fills its rectangle";
}

}  // namespace
