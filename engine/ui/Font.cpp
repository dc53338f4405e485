/*
 * Holds two kinds of SDL_ttf handle: a regular and bold pair at kMetricSize for measuring, and one
 * per pixel size and style for drawing. Advance answers from tables that Measure fills on first
 * request, while RenderGlyph takes its handle from DrawingFace and copies the result into a
 * Bitmap. SDL_ttf must be running from construction until after destruction. The const methods
 * fill mutable caches without a lock, so callers must not share a Font between threads unguarded.
 */
#include "engine/ui/Font.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/ui/SdlBitmap.h"

namespace engine {
namespace {

constexpr float kFallbackAdvance = 0.55f;
// Marks a table slot that has not been measured yet.
constexpr float kUnknown = -1.0f;

}  // namespace

Font::Font(std::string name, std::filesystem::path regular, std::filesystem::path bold) : name_(std::move(name)) {
    files_[0] = std::move(regular);
    files_[1] = bold.empty() ? files_[0] : std::move(bold);
    for (auto& table : asciiAdvance_) table.fill(kUnknown);
    metrics_[0] = Open(files_[0], kMetricSize, false, false);
    if (!metrics_[0]) {
        Log::Error("font '" + name_ + "': cannot open '" + files_[0].string() + "': " + TTF_GetError());
        // Leaves both metric handles null, which IsLoaded, Measure and DrawingFace test, and keeps
        // the default ascent, descent and line skip.
        return;
    }
    const bool boldFile = files_[1] != files_[0];
    // The bold style is synthesised only when both weights share a file; a real bold face would
    // otherwise be thickened twice.
    metrics_[1] = Open(files_[1], kMetricSize, !boldFile, false);
    if (!metrics_[1]) metrics_[1] = Open(files_[0], kMetricSize, true, false);
    const float size = static_cast<float>(kMetricSize);
    ascent_ = static_cast<float>(TTF_FontAscent(metrics_[0])) / size;
    descent_ = static_cast<float>(TTF_FontDescent(metrics_[0])) / size;
    lineSkip_ = static_cast<float>(TTF_FontLineSkip(metrics_[0])) / size;
}

Font::~Font() {
    for (TTF_Font* font : metrics_)
        if (font) TTF_CloseFont(font);
    for (auto& [key, font] : handles_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* Font::Open(const std::filesystem::path& file, int size, bool bold, bool italic) const {
    if (file.empty()) return nullptr;
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), size);
    if (!font) return nullptr;
    // Without hinting, advances scale with the size, so one measurement serves every size.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    // Glyphs are measured and drawn singly, so kerning between pairs has no place in the advances.
    TTF_SetFontKerning(font, 0);
    TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    return font;
}

float Font::Measure(char32_t code, bool bold) const {
    TTF_Font* font = metrics_[bold ? 1 : 0];
    if (!font) return kFallbackAdvance;
    int advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(code), nullptr, nullptr, nullptr, nullptr, &advance) != 0)
        return kFallbackAdvance;
    // An advance of 1024 pixels at size 2048 is 0.5 em, or 10 pixels for text of size 20.
    return static_cast<float>(advance) / static_cast<float>(kMetricSize);
}

float Font::Advance(char32_t code, bool bold) const {
    const int style = bold ? 1 : 0;
    // The first 256 codes use a flat array, and higher ones go to a hash map per weight.
    if (code < kAsciiCount) {
        float& cached = asciiAdvance_[static_cast<std::size_t>(style)][code];
        if (cached == kUnknown) cached = Measure(code, bold);
        return cached;
    }
    auto& table = advance_[style];
    if (auto it = table.find(code); it != table.end()) return it->second;
    return table[code] = Measure(code, bold);
}

TTF_Font* Font::DrawingFace(int pixelSize, bool bold, bool italic) const {
    if (!IsLoaded() || pixelSize <= 0) return nullptr;
    const auto key = std::make_tuple(pixelSize, bold, italic);
    if (auto it = handles_.find(key); it != handles_.end()) return it->second;
    const bool boldFile = files_[1] != files_[0];
    TTF_Font* font = Open(bold ? files_[1] : files_[0], pixelSize, bold && !boldFile, italic);
    // A failed open is stored as null too, so the file is not tried again for every glyph; the
    // destructor skips such entries.
    return handles_[key] = font;
}

Font::Glyph Font::RenderGlyph(char32_t code, int pixelSize, bool bold, bool italic) const {
    Glyph glyph;
    TTF_Font* face = DrawingFace(pixelSize, bold, italic);
    if (!face) return glyph;
    glyph.ascent = TTF_FontAscent(face);
    // On failure the pixels stay empty although ascent is already set, so callers must test the
    // pixels. The surface belongs to this method and is freed once converted.
    if (SDL_Surface* surface = TTF_RenderGlyph32_Blended(face, static_cast<Uint32>(code), SDL_Color{255, 255, 255, 255})) {
        glyph.pixels = SdlBitmap::FromSurface(surface);
        SDL_FreeSurface(surface);
    }
    return glyph;
}

}  // namespace engine
