#pragma once
// Sprite: a named picture from content, or a placeholder of that name when no picture exists.
// Sizes are in pixels; a placeholder answers its declared size (64 x 64 unless registered).
// The pixels are owned by the SpriteLibrary that made the sprite and live as long as it does.
#include <filesystem>
#include <string>

#include <glm/glm.hpp>

struct SDL_Surface;

namespace engine {

class Sprite {
public:
    Sprite(std::string name, glm::ivec2 size, SDL_Surface* pixels = nullptr, std::filesystem::path file = {})
        : name_(std::move(name)), size_(size), pixels_(pixels), file_(std::move(file)) {}

    const std::string& name() const { return name_; }
    glm::ivec2 size() const { return size_; }
    float aspect() const { return size_.y > 0 ? static_cast<float>(size_.x) / static_cast<float>(size_.y) : 1.0f; }
    bool hasPicture() const { return pixels_ != nullptr; }
    SDL_Surface* pixels() const { return pixels_; }
    const std::filesystem::path& file() const { return file_; }

private:
    std::string name_;
    glm::ivec2 size_;
    SDL_Surface* pixels_;
    std::filesystem::path file_;
};

}  // namespace engine
