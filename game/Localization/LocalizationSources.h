#pragma once
// LocalizationSources: what the localisation reads from services of other subsystems (the
// English table and font record held by MainService, the language and font settings, the
// control scheme and key bindings, the language records). Each of those services points its
// source here when it is set up; until then the defaults stand for this build on a phone:
// the English table "EnglishUI" and the font record "GameFonts" from content, English, the regular dialogue font, touch
// controls, and bindings shown by their action names.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/Record.h"

namespace game {

class FontService;
class LanguageService;

class LocalizationSources {
public:
    LocalizationSources() = delete;

    static std::function<const engine::TextAsset*()> englishUI;          // MainService.EnglishUI
    static std::function<const FontService*()> fontService;              // MainService.FontService
    static std::function<const LanguageService*()> languageService;      // MainService.LanguageService
    static std::function<std::string()> currentLanguage;                 // settings: CurrentLanguage
    static std::function<bool()> useDyslexicFont;                        // settings: UseDyslexicFont
    static std::function<bool()> isGamepad;                              // InputService.IsGamepad()
    /// The display text of an action's binding (Interact, Decline, Inspect, Evidence, PlayerMenu, Hint).
    static std::function<std::string(const std::string& action, bool isGamepad)> keyDisplay;
    /// The inline glyph tag of an action's gamepad binding in a map ("Gameplay" or "UI").
    static std::function<std::string(const std::string& map, const std::string& action)> gamepadGlyph;
    /// The input service's OnControlsChanged, or none while there is no input service.
    static std::function<engine::Event<>*()> controlsChanged;

    /// Puts every source back to its default.
    static void Reset();
};

}  // namespace game
