/*
 * Resolves a role or font name to a Font, opened on first use and then kept. Roles lead to names
 * in roles_, names lead to paths in files_, and fonts_ owns what has been opened. The content
 * folder is scanned once, when a name is first missing from fonts_ or when AddFont or HasFont is
 * called. References from Get point into fonts_, so they last until the library goes or AddFont
 * replaces that name.
 */
#include "engine/ui/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

#ifndef CASEBOOK_FONT_UI
#define CASEBOOK_FONT_UI ""
#endif
#ifndef CASEBOOK_FONT_UI_BOLD
#define CASEBOOK_FONT_UI_BOLD ""
#endif
#ifndef CASEBOOK_FONT_DYSLEXIC
#define CASEBOOK_FONT_DYSLEXIC ""
#endif
#ifndef CASEBOOK_FONT_DYSLEXIC_BOLD
#define CASEBOOK_FONT_DYSLEXIC_BOLD ""
#endif

namespace engine {

FontLibrary::FontLibrary() {
    // TTF_Init returns 0 on success; the result is kept so that the destructor calls TTF_Quit only
    // for a start that worked.
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_) Log::Error(std::string("cannot start the font renderer: ") + TTF_GetError());
    files_[kUiFont] = {CASEBOOK_FONT_UI, CASEBOOK_FONT_UI_BOLD};
    files_[kDyslexicFont] = {CASEBOOK_FONT_DYSLEXIC, CASEBOOK_FONT_DYSLEXIC_BOLD};
    for (const char* role : {"UI", "Title", "Dialogue", "UIRegular", "UIBlack", "Prompt", "UIBlackOutlined", "SuperTitle"})
        roles_[role] = kUiFont;
    roles_["Dyslexic"] = kDyslexicFont;
    roles_["DialogueDyslexic"] = kDyslexicFont;
}

FontLibrary::~FontLibrary() {
    // The fonts must close before TTF_Quit. Left to member destruction, they would go after this
    // body has run.
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
}

void FontLibrary::EnsureIndexed() {
    if (indexed_) return;
    // Set before the scan, so a missing folder is not looked for again and files that appear later
    // are not picked up.
    indexed_ = true;
    const std::filesystem::path root = Engine::Current().contentRoot() / "fonts";
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) return;
    std::vector<std::filesystem::path> found;
    std::vector<std::filesystem::path> described;
    for (const auto& entry : std::filesystem::directory_iterator(root, error)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".ttf" || extension == ".otf")) found.push_back(entry.path());
        if (entry.is_regular_file() && extension == ".json") described.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting settles which file wins a shared name: "a.otf" comes
    // before "a.ttf", and emplace keeps the first.
    std::sort(found.begin(), found.end());
    std::sort(described.begin(), described.end());
    for (const auto& file : found) {
        const std::string stem = file.stem().string();
        // "-Bold" has five characters, so the length test lets a file called just that count as a
        // font of its own.
        if (stem.size() > 5 && stem.ends_with("-Bold")) continue;
        std::filesystem::path bold = file.parent_path() / (stem + "-Bold" + file.extension().string());
        if (!std::filesystem::exists(bold, error)) bold.clear();
        // emplace leaves existing names alone, so a content file cannot replace a built-in font;
        // AddFont can.
        files_.emplace(stem, Files{file, bold});
    }
    // Described fonts come last: they name faces the files above may give.
    for (const auto& description : described) AddDescribedFont(description);
}

void FontLibrary::AddDescribedFont(const std::filesystem::path& description) {
    const std::string name = description.stem().string();
    std::ifstream in(description);
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
    // ends in the error below.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    const auto face = json.is_object() ? json.find("face") : json.end();
    const auto bold = json.is_object() ? json.find("bold") : json.end();
    const bool readable = face != json.end() && face->is_string() && (bold == json.end() || bold->is_boolean());
    const auto files = readable ? files_.find(face->get<std::string>()) : files_.end();
    if (files == files_.end()) {
        Log::Error("font '" + name + "': " + description.string() + " needs {\"face\": a known font, \"bold\": true or false}");
        return;
    }
    // Bold without a bold file falls back to the face's own pair of files.
    const bool drawnBold = bold != json.end() && bold->get<bool>() && !files->second.bold.empty();
    // Descriptions are added in sorted order, so "b.json" can name the font from "a.json" but not
    // the reverse.
    files_.emplace(name, drawnBold ? Files{files->second.bold, files->second.bold} : files->second);
}

const Font* FontLibrary::Open(std::string_view name) {
    if (auto it = fonts_.find(name); it != fonts_.end()) return it->second.get();
    EnsureIndexed();
    auto file = files_.find(name);
    if (file == files_.end()) return nullptr;
    auto font = std::make_unique<Font>(std::string(name), file->second.regular, file->second.bold);
    return (fonts_[std::string(name)] = std::move(font)).get();
}

const Font& FontLibrary::Get(std::string_view roleOrName) {
    // A role wins over a font of the same name. If the role's font is unknown, the text is tried
    // as a font name next.
    if (auto role = roles_.find(roleOrName); role != roles_.end())
        if (const Font* font = Open(role->second)) return *font;
    if (const Font* font = Open(roleOrName)) return *font;
    // insert reports true only for a new name, which limits the warning to once; an empty name
    // falls back silently.
    if (!roleOrName.empty() && reported_.insert(std::string(roleOrName)).second)
        Log::Warning("font '" + std::string(roleOrName) + "' is not known; using " + kUiFont);
    // Cannot be null: the constructor lists this name and nothing removes entries from files_.
    return *Open(kUiFont);
}

// The name is not checked here. Fonts already handed out stay as they are, and the next Get sees
// the change.
void FontLibrary::SetRole(const std::string& role, const std::string& fontName) { roles_[role] = fontName; }

std::string FontLibrary::FontForRole(std::string_view role) const {
    if (auto it = roles_.find(role); it != roles_.end()) return it->second;
    return files_.count(role) ? std::string(role) : std::string(kUiFont);
}

void FontLibrary::AddFont(const std::string& name, const std::filesystem::path& regular,
                          const std::filesystem::path& bold) {
    // Scanning first lets descriptions in the folder resolve against the fonts listed before this
    // one is added.
    EnsureIndexed();
    files_[name] = {regular, bold};
    // Drops the opened font, so the next Get opens the new paths.
    fonts_.erase(name);
}

bool FontLibrary::HasFont(std::string_view name) {
    EnsureIndexed();
    return files_.count(name) > 0;
}

}  // namespace engine
