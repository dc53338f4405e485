#pragma once
// LocalizationService: the text tables of the current language, the lookups and the markup.
//
// The English UI table (separator " = ") is read once; another language's UI and dialogue
// tables (separator ",") come from its LanguageData, and only for a language in
// AvailableLanguages with a record in _languageData: any other language loads English.
// Lookups load the current language (the settings' CurrentLanguage) lazily. A missing key gives
// no text. The markup expands key placeholders (the bindings of the current control scheme),
// colour tags, "<newLine>", "<bulletPoint>" and the numbered deduction blanks. The English table
// and the font record are MainService's; without MainService the English table is empty (logged)
// and fonts come from the engine's roles.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Font.h"
#include "game/Fonts/FontType.h"
#include "game/Input/KeybindDisplay.h"
#include "game/Localization/TextTable.h"
#include "game/Utility/LanguageData.h"

namespace game {

class FontService;

class LocalizationService {
public:
    LocalizationService() = delete;

    /// The UI text of `key` in the current language, else in English, else none; with the
    /// markup applied unless `dontCheckSpecialCases`.
    static std::optional<std::string> GetLocalisedText(const std::string& key, bool dontCheckSpecialCases = false);
    /// The translated dialogue line; "" and false in English or for a missing key. No markup.
    static bool GetLocalisedDialogue(const std::string& key, std::string& value);
    /// The translated option under conversationId + "_" + sectionId + "_option_" + optionIndex.
    static bool GetLocalisedOption(const std::string& conversationId, const std::string& sectionId, int optionIndex,
                                   std::string& value);

    static std::optional<std::string> CheckForSpecialCases(const std::optional<std::string>& text);
    static std::string CheckForSpecialCases(const std::string& text);
    /// The numbered blanks "%BLANK1", "%BLANK2"... become link regions around the blank sprite.
    static std::string CheckForBlankDeductionSpace(const std::string& text);

    static std::string AddTurquoiseColor(const std::string& text);
    static std::string AddYellowColor(const std::string& text);
    static std::string AddPurpleColor(const std::string& text);
    static std::string AddRedColor(const std::string& text);
    static std::string AddPinkColor(const std::string& text);
    /// The colour with its HSV value multiplied by 0.82, opaque.
    static engine::Color GetDarkerColor(const engine::Color& color);

    /// The font of a role from the Roman group; Dialogue follows the dyslexic-font setting. Without
    /// a font record the engine's font of the role of the same name is used.
    static const engine::Font& GetLocalFont(FontType type);

    static void LoadLanguage(const std::string& language);
    /// Leaves AvailableLanguages as it was built.
    static void LoadAvailableLanguages();

    /// Forgets the tables and the font record, so the next lookup reads them again, and puts the
    /// language list back to English only (a new engine run in the same process).
    static void Reset();

    static engine::Event<> OnChangeLanguage;
    static std::vector<std::string> AvailableLanguages;
    static std::map<std::string, engine::Ref<LanguageData>> _languageData;
    static engine::Ref<const FontService> fontService;

private:
    static void EnsureUITexts();
    static void EnsureDialogueTexts();
    static const TextTable& EnglishTexts();
    static bool IsEnglish();
    static std::string ExpandKeyPlaceholders(std::string text);
    static std::string ExpandHints(std::string text);
    static std::string ExpandColorTags(std::string text);
    static std::string ExpandBindingText(KeybindDisplay::InputKey key);

    static std::shared_ptr<const TextTable> _englishTexts;
    static std::shared_ptr<const TextTable> _uiTexts;
    static std::shared_ptr<const TextTable> _dialogueTexts;
};

}  // namespace game
