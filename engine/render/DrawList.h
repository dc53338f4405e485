#pragma once
// DrawList: what one frame shows, as a flat list of commands in drawing order, in screen pixels
// with the origin at the bottom left. Built at frame step 9 from the world (cameras, sprite
// renderers, shapes) and the UI (canvases by sorting order); a backend turns it into pixels.
//
//   Quad         a filled quad, textured by a sprite picture or a render texture when one is
//                given, tinted by colour
//   Placeholder  a sprite without a picture: a tinted quad with an outline and the sprite's name
//   Glyph        one character of a font at a pixel size, its pen at `origin` on the baseline
//   Clip         from here on, draw only inside `clip` (or everywhere when `clipped` is false)
//   PostProcess  the end of a camera's world picture: grade what is drawn so far and lay the
//                vignette over it, as the pass `pass` says (drawn whatever the clip)
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/ColorGrading.h"
#include "engine/ui/Rect.h"

namespace engine {

class Font;
class RenderTexture;
class Sprite;

enum class DrawKind { Quad, Placeholder, Glyph, Clip, PostProcess };

/// What a camera's post-processing does to its world picture; only passes that change it are kept.
struct PostProcessPass {
    std::optional<ColorGrading> grading;
    float vignette = 0.0f;  // intensity; 0 none
};


struct DrawCommand {
    DrawKind kind = DrawKind::Quad;
    std::array<glm::vec2, 4> corners{};  // bottom left, top left, top right, bottom right
    std::array<glm::vec2, 4> uv{glm::vec2(0, 1), glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1)};
    Color color = Color::White();
    const Sprite* sprite = nullptr;
    // Held, so a texture dropped by its owner stays whole until the frame has been drawn.
    std::shared_ptr<const RenderTexture> texture;
    // Glyph
    const Font* font = nullptr;
    float pixelSize = 0.0f;
    char32_t code = 0;
    bool bold = false;
    bool italic = false;
    glm::vec2 origin{0.0f};
    // Clip
    bool clipped = false;
    Rect clip;
    // PostProcess: the index of its pass in the list's passes
    std::size_t pass = 0;
};

class DrawList {
public:
    void Clear(glm::ivec2 screenSize, const Color& background);
    void AddQuad(const std::array<glm::vec2, 4>& corners, const Color& color, const Sprite* sprite = nullptr);
    void AddQuad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uv, const Color& color,
                 const Sprite* sprite);
    void AddTexturedQuad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uv,
                         const Color& color, std::shared_ptr<const RenderTexture> texture);
    /// A picture-less sprite: drawn as a placeholder shape with its name.
    void AddPlaceholder(const std::array<glm::vec2, 4>& corners, const Color& color, const Sprite& sprite);
    void AddGlyph(const Font& font, float pixelSize, char32_t code, bool bold, bool italic, glm::vec2 origin,
                  const Color& color);
    /// Clipping to a screen rectangle; none draws everywhere. Repeated equal clips are merged.
    void SetClip(const Rect* clip);
    /// Ends a world picture: what is drawn so far gets the pass; a pass that changes nothing is dropped.
    void AddPostProcess(const PostProcessPass& pass);

    const std::vector<DrawCommand>& commands() const { return commands_; }
    glm::ivec2 screenSize() const { return screenSize_; }
    const Color& background() const { return background_; }
    const std::vector<PostProcessPass>& passes() const { return passes_; }

private:
    std::vector<DrawCommand> commands_;
    std::vector<PostProcessPass> passes_;
    glm::ivec2 screenSize_{0};
    Color background_ = Color::Black();
    bool clipped_ = false;
    Rect clip_;
};

}  // namespace engine
