/*
 * Replays a DrawList in order on an SDL renderer, turning the list's bottom-left origin into SDL's
 * top-left one wherever a position is used. Sprites, glyphs, render textures and the vignette are
 * uploaded on first use and kept between frames, while tint and blend mode are set again for each
 * copy because commands share these textures. Clip commands change state that later commands obey.
 * Post-processing works on the pixels drawn so far, directly in the surface when there is one and
 * by reading them back otherwise.
 */
#include "engine/render/SdlDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/SdlBitmap.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

// The byte order of the pixels the post-processing reads and writes: the software surface's own,
// so grading it in place and blending the vignette over it need no conversion.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

// Clamped before the cast, so a colour brighter than 1 saturates at 255 instead of wrapping
// around.
Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

/// A pale colour of its own for each placeholder name, so different sprites read apart.
Color PlaceholderTint(const std::string& name) {
    // Three bytes of the name's hash become red, green and blue, each mapped to 0.55..1: byte 0
    // gives 0.55 and byte 255 gives 1. The same name therefore keeps its tint throughout a run.
    const std::size_t hash = std::hash<std::string>{}(name);
    const auto part = [hash](int shift) { return 0.55f + 0.45f * static_cast<float>((hash >> shift) & 0xFF) / 255.0f; };
    return {part(0), part(8), part(16), 1.0f};
}

}  // namespace

// Must run while the renderer still exists, since destroying an SDL renderer also frees the
// textures made with it.
SdlDrawer::~SdlDrawer() {
    for (auto& [sprite, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
    for (auto& [key, glyph] : glyphs_)
        if (glyph.texture) SDL_DestroyTexture(glyph.texture);
    for (auto& [source, uploaded] : renderTextures_)
        if (uploaded.texture) SDL_DestroyTexture(uploaded.texture);
    if (graded_) SDL_DestroyTexture(graded_);
    if (vignette_) SDL_DestroyTexture(vignette_);
}

void SdlDrawer::Draw(const DrawList& list) {
    size_ = list.screenSize();
    height_ = size_.y;
    clipEmpty_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const SDL_Color bg = ToSdl(list.background());
    // The background's alpha is ignored: the frame starts fully opaque.
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    // Done before any command is drawn, so textures released since the last frame give back their
    // memory even if no render texture is shown now.
    DropGoneRenderTextures();
    for (const DrawCommand& command : list.commands()) {
        if (command.kind == DrawKind::Clip) {
            ApplyClip(command);
            continue;
        }
        if (command.kind == DrawKind::PostProcess) {
            // The pass index points into the same list's passes, so the list must not be changed
            // while it is drawn.
            PostProcess(list.passes()[command.pass]);
            continue;
        }
        // Clip and post-process commands are handled above this test: a later clip can end the
        // empty state, and grading runs whatever the clip.
        if (clipEmpty_) continue;
        switch (command.kind) {
            case DrawKind::Quad:
                // A render texture takes precedence over a sprite, and a command with neither is a
                // plain coloured quad.
                if (command.texture) DrawPicture(command, TextureFor(command.texture), command.texture->IsOpaque());
                else if (command.sprite) DrawPicture(command, TextureFor(*command.sprite), false);
                else DrawQuad(command, nullptr);
                break;
            case DrawKind::Placeholder: DrawPlaceholder(command); break;
            case DrawKind::Glyph:
                DrawGlyph(*command.font, static_cast<int>(std::lround(command.pixelSize)), command.code, command.bold,
                          command.italic, command.origin, command.color);
                break;
            case DrawKind::Clip:
            case DrawKind::PostProcess: break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlDrawer::ApplyClip(const DrawCommand& command) {
    if (!command.clipped) {
        clipEmpty_ = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Edges are rounded outward, so a partly covered pixel is still drawn, and top and bottom swap
    // with the flip of y. With a height of 1080, a clip from y 100.3 to 200.6 becomes top 1080 -
    // 201 = 879 and bottom 1080 - 100 = 980.
    const glm::vec2 lo = command.clip.min(), hi = command.clip.max();
    const int left = static_cast<int>(std::floor(lo.x)), right = static_cast<int>(std::ceil(hi.x));
    const int top = height_ - static_cast<int>(std::ceil(hi.y)), bottom = height_ - static_cast<int>(std::floor(lo.y));
    // An empty clip is kept as a flag and SDL's own clip rectangle is left as it was; the flag
    // alone stops the drawing until the next clip.
    clipEmpty_ = right <= left || bottom <= top;
    if (clipEmpty_) return;
    const SDL_Rect rect{left, top, right - left, bottom - top};
    SDL_RenderSetClipRect(renderer_, &rect);
}

// Each sprite is uploaded once and found by its address afterwards, so later changes to its pixels
// are not seen. A failed upload is stored as null and not tried again; the sprite then shows as a
// plain tinted quad.
SDL_Texture* SdlDrawer::TextureFor(const Sprite& sprite) {
    if (auto it = textures_.find(&sprite); it != textures_.end()) return it->second;
    return textures_[&sprite] = Upload(sprite.pixels(), SDL_PIXELFORMAT_RGBA32);
}

SDL_Texture* SdlDrawer::Upload(const Bitmap& pixels, std::uint32_t pixelFormat) {
    SDL_Surface* view = SdlBitmap::ViewOf(pixels);
    if (!view) return nullptr;
    // Without a conversion, source and view are the same surface, which is why the frees below
    // compare them: the converted copy is freed on its own and the view exactly once. The texture
    // holds its own copy of the pixels, so both surfaces can go.
    SDL_Surface* source = pixelFormat == SDL_PIXELFORMAT_RGBA32 ? view : SDL_ConvertSurfaceFormat(view, pixelFormat, 0);
    SDL_Texture* texture = source ? SDL_CreateTextureFromSurface(renderer_, source) : nullptr;
    if (source != view) SDL_FreeSurface(source);
    SDL_FreeSurface(view);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

SDL_Texture* SdlDrawer::TextureFor(const std::shared_ptr<const RenderTexture>& texture) {
    // The entry is created empty on first sight; its weak source then matches no live texture, and
    // the branch below fills it.
    Uploaded& uploaded = renderTextures_[texture.get()];
    if (uploaded.source.lock() != texture) {
        // A new texture, or a new one at the address of one that is gone.
        if (uploaded.texture) SDL_DestroyTexture(uploaded.texture);
        const glm::ivec2 size = texture->size();
        // The stored version is one behind on purpose, so the check below sees a difference and
        // uploads the first picture. The source is held weakly, so this cache does not keep a
        // texture alive that its owner has dropped.
        uploaded = {texture, SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, size.x, size.y),
                    texture->version() - 1};
        if (uploaded.texture) SDL_SetTextureBlendMode(uploaded.texture, SDL_BLENDMODE_BLEND);
    }
    // An unchanged texture costs no upload, however often it is drawn.
    if (uploaded.texture && uploaded.version != texture->version()) {
        SDL_UpdateTexture(uploaded.texture, nullptr, texture->pixels().data(), texture->pitch());
        uploaded.version = texture->version();
    }
    return uploaded.texture;
}

// An expired source means that nobody can draw this texture again, so its SDL copy is destroyed
// with the entry.
void SdlDrawer::DropGoneRenderTextures() {
    std::erase_if(renderTextures_, [](auto& entry) {
        if (!entry.second.source.expired()) return false;
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

void SdlDrawer::DrawQuad(const DrawCommand& command, SDL_Texture* texture) {
    const SDL_Color color = ToSdl(command.color);
    if (color.a == 0) return;
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // SDL counts y from the top: at a height of 1080, a corner at y 100 lands at 980. The tint
        // goes into the vertices because SDL ignores a texture's colour and alpha modulation when
        // it draws geometry.
        vertices[i].position = {command.corners[index].x, static_cast<float>(height_) - command.corners[index].y};
        vertices[i].color = color;
        vertices[i].tex_coord = {command.uv[index].x, command.uv[index].y};
    }
    // Two triangles share the diagonal from bottom left to top right.
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, vertices, 4, kIndices, 6);
}

void SdlDrawer::DrawPicture(const DrawCommand& command, SDL_Texture* texture, bool opaque) {
    const auto& c = command.corners;
    // True when the left and right edges are vertical and the bottom and top edges horizontal,
    // mirrored or not. Rotated or skewed pictures, and those without a texture, are drawn as
    // geometry.
    const bool upright = c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y;
    if (!upright || !texture) return DrawQuad(command, texture);
    // SDL's software renderer garbles one triangle of a large or much stretched texture drawn as
    // geometry (a video frame, a backdrop); an upright picture is copied as a rectangle instead.
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // Corners 1 and 3 are opposite each other, so their minimum and maximum span the whole picture
    // part, mirrored or not. For a texture 64 wide, u from 0.25 to 0.75 gives a source 32 pixels
    // wide starting at 16.
    const glm::vec2 uvMin = glm::min(command.uv[1], command.uv[3]), uvMax = glm::max(command.uv[1], command.uv[3]);
    const SDL_Rect source{static_cast<int>(std::lround(uvMin.x * static_cast<float>(width))),
                          static_cast<int>(std::lround(uvMin.y * static_cast<float>(height))),
                          static_cast<int>(std::lround((uvMax.x - uvMin.x) * static_cast<float>(width))),
                          static_cast<int>(std::lround((uvMax.y - uvMin.y) * static_cast<float>(height)))};
    // Edges are rounded, not the size: the slices of a sliced picture then meet without a gap.
    const glm::vec2 lo = glm::min(c[0], c[2]), hi = glm::max(c[0], c[2]);
    // For example, a slice from 10.4 to 20.6 covers 10 to 21, and its neighbour starting at 20.6
    // begins at 21 too.
    const int left = static_cast<int>(std::lround(lo.x)), right = static_cast<int>(std::lround(hi.x));
    const int top = static_cast<int>(std::lround(static_cast<float>(height_) - hi.y));
    const int bottom = static_cast<int>(std::lround(static_cast<float>(height_) - lo.y));
    // A picture so thin that both edges round to the same pixel is not drawn.
    if (right <= left || bottom <= top) return;
    const SDL_Rect target{left, top, right - left, bottom - top};
    // The rectangles have lost the direction, so it is restored here: the picture is mirrored when
    // either the corners or the uv run backwards, and not when both do.
    const int flip = (c[0].x > c[2].x) != (command.uv[0].x > command.uv[2].x) ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    // The uv comparison is turned round against the line above, because v grows downward while y
    // grows upward: the default uv has 1 at the bottom and 0 at the top, and gives no flip.
    const int flop = (c[0].y > c[2].y) != (command.uv[0].y < command.uv[2].y) ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    const SDL_Color tint = ToSdl(command.color);
    if (tint.a == 0) return;
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    // An opaque picture at full alpha covers what is under it: copying beats blending by far in
    // software, where a full-screen video frame is drawn for every screenshot.
    const bool covers = opaque && tint.a == 255;
    // Set on every draw, as the same texture may be copied opaque in one command and faded in the
    // next.
    SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyEx(renderer_, texture, &source, &target, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip | flop));
}

void SdlDrawer::DrawPlaceholder(const DrawCommand& command) {
    const Color tint = PlaceholderTint(command.sprite->name());
    DrawCommand fill = command;
    // The sprite's own colour still shows through the name's tint, and its alpha is left alone so
    // a fading sprite fades as a placeholder too.
    fill.color = {command.color.r * tint.r, command.color.g * tint.g, command.color.b * tint.b, command.color.a};
    DrawQuad(fill, nullptr);
    // The outline has 45% of the fill's brightness and the label 60% of that, so both stay
    // readable on the pale fill.
    const SDL_Color edge = ToSdl({fill.color.r * 0.45f, fill.color.g * 0.45f, fill.color.b * 0.45f, command.color.a});
    SDL_SetRenderDrawColor(renderer_, edge.r, edge.g, edge.b, edge.a);
    SDL_FPoint outline[5];
    // The fifth point repeats the first and closes the outline.
    for (int i = 0; i < 5; ++i) {
        const glm::vec2 p = command.corners[static_cast<std::size_t>(i % 4)];
        outline[i] = {p.x, static_cast<float>(height_) - p.y};
    }
    SDL_RenderDrawLinesF(renderer_, outline, 5);
    // The label needs an upright box, so a rotated placeholder gets the bounds of its four
    // corners.
    glm::vec2 lo = command.corners[0], hi = command.corners[0];
    for (const glm::vec2& p : command.corners) lo = glm::min(lo, p), hi = glm::max(hi, p);
    DrawLabel(command.sprite->name(), Rect::FromMinMax(lo, hi),
              {edge.r / 255.0f * 0.6f, edge.g / 255.0f * 0.6f, edge.b / 255.0f * 0.6f, command.color.a});
}

void SdlDrawer::DrawLabel(const std::string& text, const Rect& box, const Color& color) {
    // The text is at most 14 pixels high and otherwise 80% of the box, rounded down: a box 10 high
    // gives 8, while one 7 high gives 5 and so no label.
    const int size = static_cast<int>(std::min(14.0f, box.height * 0.8f));
    if (size < 6 || text.empty()) return;
    const Font& font = Engine::Current().Get<FontLibrary>().Default();
    float width = 0.0f;
    for (const char c : text) width += font.Advance(static_cast<unsigned char>(c), false) * static_cast<float>(size);
    // Text that fits is centred; wider text starts at the left edge of the box and is cut before
    // the first character that would cross the right edge.
    float x = box.center().x - std::min(width, box.width) * 0.5f;
    // The baseline lies 35% of the size below the middle, 4.9 pixels at size 14, so that the
    // letters rather than their baseline look centred.
    const float baseline = box.center().y - static_cast<float>(size) * 0.35f;
    for (const char c : text) {
        const float advance = font.Advance(static_cast<unsigned char>(c), false) * static_cast<float>(size);
        if (x + advance > box.xMax()) break;
        DrawGlyph(font, size, static_cast<unsigned char>(c), false, false, {x, baseline}, color);
        x += advance;
    }
}

// Each combination of font, size, style and character is rendered once. A glyph that gives no
// texture is cached as well, with a null texture that DrawGlyph skips, so it is not rendered again
// every frame.
const SdlDrawer::GlyphImage& SdlDrawer::Glyph(const Font& font, int pixelSize, char32_t code, bool bold, bool italic) {
    const auto key = std::make_tuple(&font, pixelSize, bold, italic, code);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    const Font::Glyph glyph = font.RenderGlyph(code, pixelSize, bold, italic);
    GlyphImage image;
    // In the byte order SDL_ttf draws glyphs in: the software renderer's blending rounds
    // differently for each texture format, and pictures must not change with the upload path.
    image.texture = Upload(glyph.pixels, SDL_PIXELFORMAT_ARGB8888);
    if (image.texture) {
        image.width = glyph.pixels.size.x;
        image.height = glyph.pixels.size.y;
        image.ascent = glyph.ascent;
    }
    return glyphs_[key] = image;
}

void SdlDrawer::DrawGlyph(const Font& font, int pixelSize, char32_t code, bool bold, bool italic, glm::vec2 origin,
                          const Color& color) {
    // Spaces and line breaks have no picture, so they never reach the cache.
    if (code == U' ' || code == U'\n' || pixelSize <= 0) return;
    const GlyphImage& glyph = Glyph(font, pixelSize, code, bold, italic);
    if (!glyph.texture) return;
    const SDL_Color c = ToSdl(color);
    // The glyph's texture is shared by text of all colours, so the tint must be set before each
    // copy.
    SDL_SetTextureColorMod(glyph.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(glyph.texture, c.a);
    // The origin is on the baseline and the target is measured from its top, so the ascent is
    // taken off after flipping y: height 1080, origin 100 and ascent 12 put the top at 968.
    const SDL_FRect target{origin.x, static_cast<float>(height_) - origin.y - static_cast<float>(glyph.ascent),
                           static_cast<float>(glyph.width), static_cast<float>(glyph.height)};
    SDL_RenderCopyF(renderer_, glyph.texture, nullptr, &target);
}

// The clip is lifted because both steps cover the whole picture. Grading comes first, so that the
// vignette darkens the graded colours and is not graded itself.
void SdlDrawer::PostProcess(const PostProcessPass& pass) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (pass.grading) Grade(*pass.grading);
    if (pass.vignette > 0.0f) DrawVignette(pass.vignette);
}

void SdlDrawer::Grade(const ColorGrading& grading) {
    // Without a surface to write into, the pixels have to be fetched from the renderer and drawn
    // back.
    if (!pixels_) return GradeReadBack(grading);
    // The renderer queues its drawing: it must reach the surface before the surface is changed.
    SDL_RenderFlush(renderer_);
    // If the surface cannot be locked, the picture stays ungraded for this frame.
    if (SDL_LockSurface(pixels_) != 0) return;
    grading.ApplyToPixels(static_cast<std::uint8_t*>(pixels_->pixels), pixels_->w, pixels_->h, pixels_->pitch);
    SDL_UnlockSurface(pixels_);
}

// Copies the frame so far into memory, grades it there, uploads it and draws it over the frame.
// The size comes from the renderer's real output, which may differ from the list's screen size.
void SdlDrawer::GradeReadBack(const ColorGrading& grading) {
    glm::ivec2 size{0};
    if (SDL_GetRendererOutputSize(renderer_, &size.x, &size.y) != 0 || size.x <= 0 || size.y <= 0) return;
    // The texture is kept between frames and made anew only when the output changes size.
    if (graded_ && gradedSize_ != size) {
        SDL_DestroyTexture(graded_);
        graded_ = nullptr;
    }
    if (!graded_) {
        graded_ = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_STREAMING, size.x, size.y);
        gradedSize_ = size;
        // The graded picture must replace what is under it; blending would mix the ungraded
        // colours back in wherever alpha is below 255.
        if (graded_) SDL_SetTextureBlendMode(graded_, SDL_BLENDMODE_NONE);
    }
    const int pitch = size.x * 4;
    readBack_.resize(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(size.y));
    if (!graded_ || SDL_RenderReadPixels(renderer_, nullptr, kPixelFormat, readBack_.data(), pitch) != 0) {
        // The picture stays ungraded; said once, not every frame.
        if (!readBackFailed_) Log::Error(std::string("cannot grade the picture: ") + SDL_GetError());
        readBackFailed_ = true;
        return;
    }
    grading.ApplyToPixels(readBack_.data(), size.x, size.y, pitch);
    SDL_UpdateTexture(graded_, nullptr, readBack_.data(), pitch);
    SDL_RenderCopy(renderer_, graded_, nullptr, nullptr);
}

void SdlDrawer::DrawVignette(float intensity) {
    SDL_Texture* texture = VignetteTexture(intensity);
    // Null rectangles stretch the overlay over the whole target.
    if (texture) SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
}

// Keeps one overlay, matched by size and intensity. A change of either computes every pixel again,
// so an intensity that is being tweened rebuilds it each frame.
SDL_Texture* SdlDrawer::VignetteTexture(float intensity) {
    if (vignette_ && vignetteSize_ == size_ && vignetteIntensity_ == intensity) return vignette_;
    if (vignette_) SDL_DestroyTexture(vignette_);
    // Cleared at once, so the early returns below leave no pointer to a destroyed texture.
    vignette_ = nullptr;
    if (size_.x <= 0 || size_.y <= 0) return nullptr;
    // Black, as opaque as the shade darkens: blending keeps shade × the colour under it.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size_.x) * static_cast<std::size_t>(size_.y) * 4, 0);
    const glm::vec2 pixelSize = 1.0f / glm::vec2(size_);
    for (int y = 0; y < size_.y; ++y)
        for (int x = 0; x < size_.x; ++x) {
            // Samples at pixel centres: in a picture 4 wide the first u is 0.125. Rows run from
            // the top while uv runs from the bottom, which makes no difference because the shade
            // is symmetric about the centre.
            const glm::vec2 uv = (glm::vec2(x, y) + 0.5f) * pixelSize;
            // At intensity 0.5 the middle of a side edge is offset by 0.5 * 1.5 = 0.75, so the
            // shade is 1 - 0.5625 = 0.4375 and the alpha stored is 143; the centre gets alpha 0.
            const float shade = Vignette::Shade(uv, intensity);
            pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.x) + static_cast<std::size_t>(x)) * 4 + 3] =
                Channel(1.0f - shade);
        }
    vignette_ = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_STATIC, size_.x, size_.y);
    if (!vignette_) return nullptr;
    SDL_UpdateTexture(vignette_, nullptr, pixels.data(), size_.x * 4);
    SDL_SetTextureBlendMode(vignette_, SDL_BLENDMODE_BLEND);
    // The key is recorded after the texture exists, so a failed attempt is tried again at the next
    // call.
    vignetteSize_ = size_;
    vignetteIntensity_ = intensity;
    return vignette_;
}

}  // namespace engine
