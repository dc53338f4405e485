#pragma once
// Font: one typeface (a regular and a bold file) with metrics from the real font through
// SDL_ttf, the same headless and in the window. Metrics are in em: multiply by the font size in
// pixels. They are read once at a large size without hinting so they scale linearly. A font whose
// file does not open logs one error and answers fixed metrics (0.55 em advances) and draws nothing,
// so text still lays out. A missing bold file falls back to the regular one, emboldened.
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/ui/Bitmap.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Font {
public:
    Font(std::string name, std::filesystem::path regular, std::filesystem::path bold);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return name_; }
    bool IsLoaded() const { return metrics_[0] != nullptr; }
    const std::filesystem::path& file() const { return files_[0]; }
    /// How far the pen moves after `code`, in em.
    float Advance(char32_t code, bool bold) const;
    float ascent() const { return ascent_; }
    /// Below the baseline: negative.
    float descent() const { return descent_; }
    /// Baseline to baseline of single-spaced lines.
    float lineSkip() const { return lineSkip_; }

    /// One glyph drawn white on transparent at a pixel size, with the font's ascent at that size
    /// (the glyph's top stands that far above the baseline). Empty pixels when the font is not
    /// loaded, the size is not positive or the font has no such glyph.
    struct Glyph {
        Bitmap pixels;
        int ascent = 0;
    };
    Glyph RenderGlyph(char32_t code, int pixelSize, bool bold, bool italic) const;

private:
    // Font design grids are 1000 or 2048 units per em: at 2048 pixels the advances are exact.
    static constexpr int kMetricSize = 2048;
    static constexpr int kAsciiCount = 256;
    TTF_Font* Open(const std::filesystem::path& file, int size, bool bold, bool italic) const;
    /// The font opened for drawing at a pixel size, kept until the font goes; none when not loaded.
    TTF_Font* DrawingFace(int pixelSize, bool bold, bool italic) const;
    float Measure(char32_t code, bool bold) const;

    std::string name_;
    std::filesystem::path files_[2];
    std::array<TTF_Font*, 2> metrics_{nullptr, nullptr};
    float ascent_ = 0.9f;
    float descent_ = -0.25f;
    float lineSkip_ = 1.2f;
    mutable std::array<std::array<float, kAsciiCount>, 2> asciiAdvance_{};
    mutable std::unordered_map<char32_t, float> advance_[2];
    mutable std::map<std::tuple<int, bool, bool>, TTF_Font*> handles_;
};

}  // namespace engine
