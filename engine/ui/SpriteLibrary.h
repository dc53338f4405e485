#pragma once
// SpriteLibrary: the named sprites of the content, from the picture files under
// content/sprites/ (svg, png, jpg, bmp, tga; decoded with SDL_image on first use, an SVG at
// the size it declares). A JSON file beside a picture with the same stem
// ("Buttons/frame.json" for "Buttons/frame.svg") may give its slicing border in pixels:
// {"border": [left, bottom, right, top]}; a border that does not read is logged and ignored. A file
// "Pads/buttonSouth.png" answers to "Pads/buttonSouth", "Pads\buttonSouth" and, unless another
// file took it first, "buttonSouth". Asking for a name without a picture gives a placeholder
// sprite of that name (drawn as a tinted shape with the name on it), never none; a picture
// that does not decode logs one error and becomes a placeholder.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/Sprite.h"

namespace engine {

class SpriteLibrary : public EngineSystem {
public:
    /// The sprite of that name: its picture, or a placeholder.
    const Sprite& Get(std::string_view name);
    /// Whether a picture file of that name exists (placeholders do not count).
    bool HasPicture(std::string_view name);
    /// Declares a picture-less sprite with a size (tests and content without art).
    const Sprite& AddPlaceholder(const std::string& name, glm::ivec2 size);
    /// Adds a picture file under a name (replacing an earlier sprite of that name).
    const Sprite& AddFile(const std::string& name, const std::filesystem::path& file);

    /// The static face for game code: Sprites::Get("name").
    static const Sprite& Find(std::string_view name);

private:
    void EnsureIndexed();
    const Sprite& Decode(const std::string& name, const std::filesystem::path& file);
    void Retire(const std::string& name);

    bool indexed_ = false;
    std::map<std::string, std::filesystem::path, std::less<>> files_;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
    std::vector<std::unique_ptr<Sprite>> retired_;
};

}  // namespace engine
