#pragma once
// FontLibrary: the fonts by name and by role. Two fonts are built in: "DejaVuSans" (the UI font)
// and "OpenDyslexic" (the dyslexia-friendly font the settings offer); content may add fonts as
// content/fonts/<name>.ttf or .otf (a "<name>-Bold" file beside one is its bold), or name a face
// the library already has as content/fonts/<name>.json: {"face": "DejaVuSans", "bold": true}
// (bold: the face's bold file drawn as the regular one); a description that does not read, or
// names a face the library lacks, is logged and skipped. Roles map a use
// to a font: every role names "DejaVuSans" unless set, except "Dyslexic" and "DialogueDyslexic",
// which name "OpenDyslexic". Get takes a role or a font name; anything else answers the UI font
// (logged once per name), so a label never lacks a font. SDL_ttf is started with the library.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/ui/Font.h"

namespace engine {

class FontLibrary : public EngineSystem {
public:
    static constexpr const char* kUiFont = "DejaVuSans";
    static constexpr const char* kDyslexicFont = "OpenDyslexic";

    FontLibrary();
    ~FontLibrary() override;

    const Font& Get(std::string_view roleOrName);
    const Font& Default() { return Get(kUiFont); }
    void SetRole(const std::string& role, const std::string& fontName);
    /// The font name a role stands for.
    std::string FontForRole(std::string_view role) const;
    void AddFont(const std::string& name, const std::filesystem::path& regular, const std::filesystem::path& bold = {});
    bool HasFont(std::string_view name);

private:
    struct Files {
        std::filesystem::path regular;
        std::filesystem::path bold;
    };
    void EnsureIndexed();
    void AddDescribedFont(const std::filesystem::path& description);
    const Font* Open(std::string_view name);

    bool ttfStarted_ = false;
    bool indexed_ = false;
    std::map<std::string, Files, std::less<>> files_;
    std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts_;
    std::map<std::string, std::string, std::less<>> roles_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
