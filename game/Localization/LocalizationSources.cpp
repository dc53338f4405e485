/*
 * Holds the replaceable functions through which localisation reaches other subsystems. Static
 * initialisation calls Reset once, so a source can be called before a service has replaced it; a
 * later Reset drops the replacements. The language record and controls-changed defaults return
 * null, so their callers must test the result.
 */
#include "game/Localization/LocalizationSources.h"

#include "engine/data/ResourceDatabase.h"
#include "game/Fonts/FontService.h"

namespace game {

std::function<const engine::TextAsset*()> LocalizationSources::englishUI;
std::function<const FontService*()> LocalizationSources::fontService;
std::function<const LanguageService*()> LocalizationSources::languageService;
std::function<std::string()> LocalizationSources::currentLanguage;
std::function<bool()> LocalizationSources::useDyslexicFont;
std::function<bool()> LocalizationSources::isGamepad;
std::function<std::string(const std::string&, bool)> LocalizationSources::keyDisplay;
std::function<std::string(const std::string&, const std::string&)> LocalizationSources::gamepadGlyph;
std::function<engine::Event<>*()> LocalizationSources::controlsChanged;

namespace {
// Statics in one source file initialise in definition order, so this must stay below the
// functions, or it would assign to objects not yet constructed.
[[maybe_unused]] const bool defaultsSet = [] {
    LocalizationSources::Reset();
    return true;
}();
}  // namespace

void LocalizationSources::Reset() {
    // The load waits until the source is called, because Reset first runs during static
    // initialisation.
    englishUI = [] { return engine::Resources::Load<engine::TextAsset>("EnglishUI"); };
    fontService = [] { return static_cast<const FontService*>(engine::Resources::Load<FontService>("GameFonts")); };
    languageService = [] { return static_cast<const LanguageService*>(nullptr); };
    currentLanguage = [] { return std::string("English"); };
    useDyslexicFont = [] { return false; };
    isGamepad = [] { return false; };
    keyDisplay = [](const std::string& action, bool) { return action; };
    gamepadGlyph = [](const std::string&, const std::string&) { return std::string(); };
    controlsChanged = [] { return static_cast<engine::Event<>*>(nullptr); };
}

}  // namespace game
