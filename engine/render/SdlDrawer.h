#pragma once
// SdlDrawer: draws a DrawList with an SDL renderer; shared by the software and window backends.
// Quads are drawn as textured, vertex-coloured triangles (so turned and mirrored quads work),
// glyphs from a per-size glyph cache, placeholders as a tinted quad with an outline and the
// sprite's name. Textures live as long as the drawer (sprites outlive it: the library keeps them);
// a render texture is uploaded again whenever its pixels have changed, and its SDL texture is let
// go once the render texture itself is gone.
//
// A camera's post-processing pass grades the pixels drawn so far on the CPU: in place when the
// drawer is given the surface the renderer draws into (the software backend), else read back from
// the renderer, graded and drawn back over them (the window), so both give the same picture. The
// vignette is a black radial-gradient texture laid over the picture, made once per screen size
// and intensity. Passes come only in frames that are graded; other frames pay nothing for them.
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct Bitmap;
class RenderTexture;

class SdlDrawer {
public:
    /// `pixels`: the surface the renderer draws into when its pixels can be changed directly.
    explicit SdlDrawer(SDL_Renderer* renderer, SDL_Surface* pixels = nullptr) : renderer_(renderer), pixels_(pixels) {}
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    void Draw(const DrawList& list);

private:
    struct GlyphImage {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int ascent = 0;
    };
    void DrawQuad(const DrawCommand& command, SDL_Texture* texture);
    /// A textured quad (a sprite or a render texture): copied as a rectangle when upright, else
    /// drawn as a quad. An opaque picture at full alpha is copied without blending.
    void DrawPicture(const DrawCommand& command, SDL_Texture* texture, bool opaque);
    void DrawPlaceholder(const DrawCommand& command);
    void DrawGlyph(const Font& font, int pixelSize, char32_t code, bool bold, bool italic, glm::vec2 origin,
                   const Color& color);
    void DrawLabel(const std::string& text, const Rect& box, const Color& color);
    void ApplyClip(const DrawCommand& command);
    SDL_Texture* TextureFor(const Sprite& sprite);
    /// A texture of the pixels in an SDL pixel format, blended when drawn; none for empty pixels.
    SDL_Texture* Upload(const Bitmap& pixels, std::uint32_t pixelFormat);
    SDL_Texture* TextureFor(const std::shared_ptr<const RenderTexture>& texture);
    void DropGoneRenderTextures();
    const GlyphImage& Glyph(const Font& font, int pixelSize, char32_t code, bool bold, bool italic);
    void PostProcess(const PostProcessPass& pass);
    void Grade(const ColorGrading& grading);
    /// Grades what the renderer shows by reading it back and drawing the graded copy over it.
    void GradeReadBack(const ColorGrading& grading);
    void DrawVignette(float intensity);
    SDL_Texture* VignetteTexture(float intensity);

    SDL_Renderer* renderer_;
    SDL_Surface* pixels_;
    glm::ivec2 size_{0};
    int height_ = 0;
    bool clipEmpty_ = false;
    std::map<const Sprite*, SDL_Texture*> textures_;
    struct Uploaded {
        std::weak_ptr<const RenderTexture> source;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
    };
    std::map<const RenderTexture*, Uploaded> renderTextures_;
    std::map<std::tuple<const Font*, int, bool, bool, char32_t>, GlyphImage> glyphs_;
    std::vector<std::uint8_t> readBack_;
    SDL_Texture* graded_ = nullptr;
    glm::ivec2 gradedSize_{0};
    SDL_Texture* vignette_ = nullptr;
    glm::ivec2 vignetteSize_{0};
    float vignetteIntensity_ = 0.0f;
    bool readBackFailed_ = false;
};

}  // namespace engine
