// Render textures on screen: an image shows the texture's pixels in place of its sprite, and a
// change of the pixels (a video frame, a clear before a video) shows from the next frame on.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/ui/Image.h"
#include "game/Utility/RenderTextureExtensions.h"
#include "tests/engine/ui/UiScene.h"
#include "tests/engine/render/SoftwareRenderFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using uitest::Json;

class RenderTextures : public rendertest::SoftwareRenderFixture {};

}  // namespace

TEST_F(RenderTextures, AnImageShowsItsTextureAndEachChangeOfIt) {
    engine::SoftwareBackend& software = UseSoftware();
    // The opaque blue backdrop is listed first and lies under the picture, so wherever the texture
    // is transparent blue must show through.
    const Json ui = uitest::CanvasObject(
        "Canvas", {uitest::Rect("Backdrop", 0, 0, 1920, 1080, Json::array({uitest::ImageComponent({{"color", {0, 0, 1, 1}}})})),
                   uitest::Rect("Picture", 100, 100, 400, 200,
                                Json::array({uitest::ImageComponent({{"sprite", "velt2_lak_beachBall01"}})}))});
    ASSERT_NE(LoadScene("Shot", uitest::Scene(Json::array({ui}))), nullptr);
    // The clear colour is red with alpha 0: red on screen would mean that alpha was ignored. The
    // test keeps its own shared pointer, because it writes to the texture again later.
    auto texture = std::make_shared<engine::RenderTexture>(glm::ivec2(4, 2), engine::Color{1, 0, 0, 0});
    engine::GameObject::Find("Canvas/Picture")->GetComponent<engine::Image>()->setTexture(texture);
    Step();
    ExpectPixel(software, 300, 200, {0, 0, 255, 255}, "a new texture is its clear colour: transparent, not the sprite");

    std::uint8_t* pixels = texture->WritablePixels();
    // The texture is 4 x 2 pixels of four bytes each, so i % 4 is the column: columns 0 and 1
    // become opaque yellow, 2 and 3 opaque black. Both rows are alike, so the checks do not depend
    // on which row comes first.
    for (int i = 0; i < 8; ++i) {
        const bool left = i % 4 < 2;
        pixels[i * 4 + 0] = left ? 255 : 0, pixels[i * 4 + 1] = left ? 255 : 0, pixels[i * 4 + 2] = 0, pixels[i * 4 + 3] = 255;
    }
    Step();
    // The picture spans x 100 to 500 and its halves meet at 300. Reading at 150 and 450 stays well
    // away from colours blended at the seam.
    ExpectPixel(software, 150, 200, {255, 255, 0, 255}, "the texture's left half, stretched over the image");
    ExpectPixel(software, 450, 200, {0, 0, 0, 255}, "its right half");

    game::RenderTextureExtensions::Clear(texture.get(), {0, 1, 0, 1});
    Step();
    ExpectPixel(software, 150, 200, {0, 255, 0, 255}, "cleared to opaque green");
    ExpectPixel(software, 450, 200, {0, 255, 0, 255}, "all of it");
    // This point lies outside the picture, so it would turn green if the clear had reached the
    // screen instead of the texture.
    ExpectPixel(software, 50, 50, {0, 0, 255, 255}, "the frame is still drawn to the screen around it");
}

TEST_F(RenderTextures, ATextureLetGoByItsOwnersIsDrawnNoMore) {
    engine::SoftwareBackend& software = UseSoftware();
    const Json ui = uitest::CanvasObject(
        "Canvas", {uitest::Rect("Picture", 100, 100, 400, 200, Json::array({uitest::ImageComponent()}))});
    ASSERT_NE(LoadScene("Shot", uitest::Scene(Json::array({ui}))), nullptr);
    auto* image = engine::GameObject::Find("Canvas/Picture")->GetComponent<engine::Image>();
    // Unlike the test above, this one keeps no pointer of its own, so nothing here holds the
    // texture once the image lets go of it.
    image->setTexture(std::make_shared<engine::RenderTexture>(glm::ivec2(8, 8), engine::Color{1, 0, 0, 1}));
    Step();
    ExpectPixel(software, 300, 200, {255, 0, 0, 255}, "the red texture");
    // A new texture, likely at the freed one's address: it must be uploaded afresh.
    image->setTexture(nullptr);
    // The new texture has the old one's size and differs only in colour, so pixels reused from the
    // earlier upload would show as red.
    image->setTexture(std::make_shared<engine::RenderTexture>(glm::ivec2(8, 8), engine::Color{0, 1, 0, 1}));
    Step();
    ExpectPixel(software, 300, 200, {0, 255, 0, 255}, "the new texture, not the old one's upload");
    image->setTexture(nullptr);
    Step();
    // The image was made without a sprite or colour, so its plain look is opaque white.
    ExpectPixel(software, 300, 200, {255, 255, 255, 255}, "the plain white image again");
}
