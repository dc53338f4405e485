#pragma once
// Sprite: a named picture from content, or a placeholder of that name when no picture exists.
// Sizes are in pixels; a placeholder answers its declared size (64 x 64 unless registered).
// The SpriteLibrary that made a sprite owns it, and it lives as long as the library does.
// The border (left, bottom, right, top, in pixels) marks the edges that a sliced image keeps at
// their size while the middle stretches; zero on every side for a sprite that has none.
#include <filesystem>
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Bitmap.h"

namespace engine {

class Sprite {
public:
    /// A placeholder: a name and a size, no picture.
    Sprite(std::string name, glm::ivec2 size) : name_(std::move(name)), size_(size) {}
    /// A decoded picture file; the sprite's size is the picture's.
    Sprite(std::string name, Bitmap pixels, std::filesystem::path file)
        : name_(std::move(name)), size_(pixels.size), pixels_(std::move(pixels)), file_(std::move(file)) {}

    const std::string& name() const { return name_; }
    glm::ivec2 size() const { return size_; }
    float aspect() const { return size_.y > 0 ? static_cast<float>(size_.x) / static_cast<float>(size_.y) : 1.0f; }
    bool HasPicture() const { return !pixels_.IsEmpty(); }
    /// The picture's pixels; empty for a placeholder.
    const Bitmap& pixels() const { return pixels_; }
    const std::filesystem::path& file() const { return file_; }
    const glm::vec4& border() const { return border_; }
    void setBorder(const glm::vec4& border) { border_ = border; }
    /// Called when a placeholder is put on screen: logs a warning the first time, so that a
    /// picture missing from play shows up in the log of a run.
    void NotePlaceholderDrawn() const;

private:
    std::string name_;
    glm::ivec2 size_;
    Bitmap pixels_;
    std::filesystem::path file_;
    glm::vec4 border_{0.0f};
    mutable bool placeholderNoted_ = false;
};

}  // namespace engine
