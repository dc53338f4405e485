/*
 * Turns names into sprites on demand and keeps the results. Get looks in sprites_ first, then in
 * files_, the name index EnsureIndexed builds from disk once, and stores either a decoded picture
 * or a placeholder. AddPlaceholder and AddFile write to sprites_ directly, so their entries win
 * over indexed files. A sprite they replace moves to retired_, which keeps references handed out
 * earlier valid.
 */
#include "engine/ui/SpriteLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/ui/SdlBitmap.h"

namespace engine {
namespace {

constexpr glm::ivec2 kPlaceholderSize{64, 64};

// Compares in lower case, so "A.PNG" counts too. The unsigned char matters: tolower is undefined
// for negative values.
bool IsPictureFile(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".svg" || extension == ".png" || extension == ".jpg" || extension == ".jpeg" || extension == ".bmp" ||
           extension == ".tga";
}

/// The border of the JSON file beside `picture`, or zero when there is none or it does not read.
glm::vec4 ReadBorder(const std::string& name, const std::filesystem::path& picture) {
    std::filesystem::path sidecar = picture;
    sidecar.replace_extension(".json");
    std::error_code error;
    if (!std::filesystem::is_regular_file(sidecar, error)) return glm::vec4(0.0f);
    std::ifstream in(sidecar);
    // With exceptions off, malformed text gives a discarded value, which is no object and so ends
    // in the error below.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    const auto border = json.is_object() ? json.find("border") : json.end();
    // The order of the tests matters: the iterator is used only once it is known to be valid. One
    // bad entry rejects the whole border, so [4, 4, -1, 4] gives zero on every side.
    const bool readable = border != json.end() && border->is_array() && border->size() == 4 &&
                          std::all_of(border->begin(), border->end(), [](const nlohmann::json& v) { return v.is_number() && v.get<float>() >= 0.0f; });
    if (!readable) {
        Log::Error("sprite '" + name + "': " + sidecar.string() + " needs {\"border\": [left, bottom, right, top]} of numbers from 0 up");
        return glm::vec4(0.0f);
    }
    return {(*border)[0].get<float>(), (*border)[1].get<float>(), (*border)[2].get<float>(), (*border)[3].get<float>()};
}

}  // namespace

void SpriteLibrary::EnsureIndexed() {
    if (indexed_) return;
    // Set before the scan, so a missing folder is not looked for again, and files that appear
    // later are not picked up.
    indexed_ = true;
    const std::filesystem::path root = Engine::Current().contentRoot() / "sprites";
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) return;
    std::vector<std::filesystem::path> found;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file() && IsPictureFile(it->path())) found.push_back(it->path());
    // Directory order is unspecified; sorting makes the winner of a shared name the same on every
    // run.
    std::sort(found.begin(), found.end());
    for (const auto& file : found) {
        std::string relative = std::filesystem::relative(file, root).replace_extension().generic_string();
        std::string backslashed = relative;
        std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
        // emplace keeps an existing entry: of "A/icon.png" and "B/icon.png", the first one owns
        // the short name "icon".
        files_.emplace(relative, file);
        files_.emplace(backslashed, file);
        files_.emplace(file.stem().string(), file);
    }
}

const Sprite& SpriteLibrary::Decode(const std::string& name, const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    Bitmap pixels = SdlBitmap::FromSurface(loaded);
    if (loaded) SDL_FreeSurface(loaded);
    // A failed load arrives here as an empty bitmap too, since FromSurface accepts null.
    if (pixels.IsEmpty()) {
        Log::Error("sprite '" + name + "': cannot read " + file.string() + ": " + IMG_GetError());
        // Stored under the name, so later requests find it and neither decode nor log again.
        return *(sprites_[name] = std::make_unique<Sprite>(name, kPlaceholderSize));
    }
    auto sprite = std::make_unique<Sprite>(name, std::move(pixels), file);
    sprite->setBorder(ReadBorder(name, file));
    return *(sprites_[name] = std::move(sprite));
}

// The reference points at a heap object owned through the map, so adding further sprites does not
// move it.
const Sprite& SpriteLibrary::Get(std::string_view name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return *it->second;
    EnsureIndexed();
    const std::string key(name);
    if (auto file = files_.find(name); file != files_.end()) return Decode(key, file->second);
    return *(sprites_[key] = std::make_unique<Sprite>(key, kPlaceholderSize));
}

// Goes through Get, so asking decodes the picture or leaves a placeholder behind.
bool SpriteLibrary::HasPicture(std::string_view name) { return Get(name).HasPicture(); }

void SpriteLibrary::Retire(const std::string& name) {
    // Images may still hold the old sprite this frame; it lives until the library goes.
    if (auto it = sprites_.find(name); it != sprites_.end()) {
        retired_.push_back(std::move(it->second));
        sprites_.erase(it);
    }
}

const Sprite& SpriteLibrary::AddPlaceholder(const std::string& name, glm::ivec2 size) {
    Retire(name);
    return *(sprites_[name] = std::make_unique<Sprite>(name, size));
}

const Sprite& SpriteLibrary::AddFile(const std::string& name, const std::filesystem::path& file) {
    // Must come before Decode, whose assignment would otherwise destroy the old sprite.
    Retire(name);
    return Decode(name, file);
}

const Sprite& SpriteLibrary::Find(std::string_view name) { return Engine::Current().Get<SpriteLibrary>().Get(name); }

}  // namespace engine
