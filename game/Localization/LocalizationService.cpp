/*
 * Turns text keys into display text for the current language. LoadLanguage fills the UI and
 * dialogue tables and then raises OnChangeLanguage; the lookups call it themselves when a table is
 * still null, so no explicit load has to come first. UI lookups fall back to the English table and
 * then expand placeholders, colour names and blank markers into rich-text tags. Tables, font
 * service and language records are static state shared by all callers, and Reset returns them to
 * the unloaded state.
 */
#include "game/Localization/LocalizationService.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/ui/FontLibrary.h"
#include "game/Fonts/FontService.h"
#include "game/Input/KeybindDisplay.h"
#include "game/Input/KeybindIconsService.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/Utility/MainService.h"
#include "game/Utility/SettingsService.h"

namespace game {

engine::Event<> LocalizationService::OnChangeLanguage;
std::vector<std::string> LocalizationService::AvailableLanguages{"English"};
std::map<std::string, engine::Ref<LanguageData>> LocalizationService::_languageData;
engine::Ref<const FontService> LocalizationService::fontService;
// A null table means "not loaded yet" and triggers a load, while an empty one counts as loaded. In
// English `_uiTexts` points to the same table as `_englishTexts`.
std::shared_ptr<const TextTable> LocalizationService::_englishTexts;
std::shared_ptr<const TextTable> LocalizationService::_uiTexts;
std::shared_ptr<const TextTable> LocalizationService::_dialogueTexts;

// Reset leaves the listeners alone, so they are cleared separately here.
CASEBOOK_RESET_EACH_RUN([] {
    LocalizationService::Reset();
    LocalizationService::OnChangeLanguage.Clear();
})

namespace {

constexpr std::string_view kEnglish = "English";
constexpr std::string_view kTurquoise = "<color=#217483>";

// Goes on after the inserted text, so a replacement that contains the search text is not expanded
// again. `search` must not be empty.
void ReplaceAll(std::string& text, std::string_view search, std::string_view replace) {
    for (std::size_t at = text.find(search); at != std::string::npos; at = text.find(search, at + replace.size()))
        text.replace(at, search.size(), replace);
}

std::size_t CountOccurrences(const std::string& text, std::string_view search) {
    std::size_t count = 0;
    for (std::size_t at = text.find(search); at != std::string::npos; at = text.find(search, at + search.size()))
        ++count;
    return count;
}

/// The first "%BLANK<number>" whose number is not merely the start of a longer one.
std::size_t FindNumberedMarker(const std::string& text, const std::string& marker) {
    // In "%BLANK12 %BLANK1" a search for "%BLANK1" rejects position 0, where a 2 follows, and
    // returns 9.
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
        const std::size_t after = at + marker.size();
        // The cast is needed because isdigit is undefined for negative values, which bytes of
        // UTF-8 text can be as plain char.
        if (after >= text.size() || !std::isdigit(static_cast<unsigned char>(text[after]))) return at;
    }
    return std::string::npos;
}

/// The engine font role that stands for a font type when no font record names one.
std::string FontRoleName(FontType type, bool dyslexic) {
    // Only dialogue has a dyslexic variant here; other types keep their role name.
    if (type == FontType::Dialogue && dyslexic) return "DialogueDyslexic";
    for (const auto& [name, value] : engine::EnumNames<FontType>::names)
        if (value == type) return std::string(name);
    return "Prompt";
}

std::string Bold(const std::string& inner) { return "<b>" + inner + "</b>"; }

const std::string& CurrentLanguage() { return SettingsService::Instance().CurrentLanguage; }

// Without an input service the keyboard texts are used.
bool IsGamepad() {
    const InputService* input = InputService::Instance.get();
    return input && input->IsGamepad();
}

std::string GamepadGlyph(const char* map, KeybindDisplay::InputKey key) {
    return KeybindIconsService::GetBindingIcon(KeybindDisplay::FindAction(key, map), true);
}

}  // namespace

// Tries the current language, then English, and returns no value if both lack the key. With
// `dontCheckSpecialCases` the placeholders stay in the text as written.
std::optional<std::string> LocalizationService::GetLocalisedText(const std::string& key, bool dontCheckSpecialCases) {
    EnsureUITexts();
    const std::string* text = _uiTexts->Find(key);
    if (!text) text = EnglishTexts().Find(key);
    if (!text) return std::nullopt;
    return dontCheckSpecialCases ? *text : CheckForSpecialCases(*text);
}

// Returns the raw table text, without placeholder expansion. On false, `value` is empty, so an
// earlier content never passes for a translation; English always gives false.
bool LocalizationService::GetLocalisedDialogue(const std::string& key, std::string& value) {
    value.clear();
    if (IsEnglish()) return false;
    EnsureDialogueTexts();
    const std::string* text = _dialogueTexts->Find(key);
    if (!text) return false;
    value = *text;
    return true;
}

bool LocalizationService::GetLocalisedOption(const std::string& conversationId, const std::string& sectionId,
                                             int optionIndex, std::string& value) {
    // Conversation "a", section "b" and index 0 give the key "a_b_option_0".
    return GetLocalisedDialogue(conversationId + "_" + sectionId + "_option_" + std::to_string(optionIndex), value);
}

std::optional<std::string> LocalizationService::CheckForSpecialCases(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return CheckForSpecialCases(*text);
}

// Expands a text in stages, each working on the result of the one before. "<red>Go</red><newLine>"
// becomes "<color=#93381c>Go</color>" and a line break.
std::string LocalizationService::CheckForSpecialCases(const std::string& text) {
    std::string expanded = ExpandHints(ExpandKeyPlaceholders(text));
    expanded = ExpandColorTags(std::move(expanded));
    ReplaceAll(expanded, "<newLine>", "\n");
    ReplaceAll(expanded, "<bulletPoint>", "\u2022");
    return CheckForBlankDeductionSpace(expanded);
}

// Turns numbered blank markers into linked sprites, whose link id carries the number: "%BLANK2"
// gets "link_2".
std::string LocalizationService::CheckForBlankDeductionSpace(const std::string& text) {
    std::string expanded = text;
    const std::size_t blanks = CountOccurrences(text, "%BLANK");
    // The marker count is also the highest number looked for, so markers should be numbered from 1
    // without gaps.
    for (std::size_t i = 1; i <= blanks; ++i) {
        const std::string marker = "%BLANK" + std::to_string(i);
        const std::size_t at = FindNumberedMarker(expanded, marker);
        if (at == std::string::npos) continue;
        const std::string slot =
            "<link=link_" + std::to_string(i) + "><sprite=\"blankWord\" index=0></link>";
        // Replaces one occurrence per number. The slot contains no "%BLANK", so later searches
        // cannot match inside it.
        expanded.replace(at, marker.size(), slot);
    }
    return expanded;
}

// These colour codes repeat those in ExpandColorTags, so a changed shade has to be changed in both
// places.
std::string LocalizationService::AddTurquoiseColor(const std::string& text) { return std::string(kTurquoise) + text + "</color>"; }
std::string LocalizationService::AddYellowColor(const std::string& text) { return "<color=#F2E205>" + text + "</color>"; }
std::string LocalizationService::AddPurpleColor(const std::string& text) { return "<color=#c65ce0>" + text + "</color>"; }
std::string LocalizationService::AddRedColor(const std::string& text) { return "<color=#93381c>" + text + "</color>"; }
std::string LocalizationService::AddPinkColor(const std::string& text) { return "<color=#904356>" + text + "</color>"; }

engine::Color LocalizationService::GetDarkerColor(const engine::Color& color) {
    // Scaling the HSV value keeps hue and saturation, which is scaling every channel alike.
    constexpr float kValueScale = 0.82f;
    // A channel of 0.5 becomes 0.41. The result is opaque whatever alpha came in.
    return {color.r * kValueScale, color.g * kValueScale, color.b * kValueScale, 1.0f};
}

const engine::Font& LocalizationService::GetLocalFont(FontType type) {
    // Fetched on first use and kept until Reset; while there is no main service the next call
    // tries again.
    if (!fontService && MainService::Instance) fontService = MainService::Instance->FontService;
    const bool dyslexic = SettingsService::Instance().UseDyslexicFont();
    std::string name = fontService ? fontService->FontNameFor(type, dyslexic) : std::string();
    // An empty name means that no font record applies, so the role name is looked up instead.
    if (name.empty()) name = FontRoleName(type, dyslexic);
    return engine::Engine::Current().Get<engine::FontLibrary>().Get(name);
}

void LocalizationService::LoadLanguage(const std::string& language) {
    // Loaded first because the English branch below shares this table.
    EnglishTexts();
    const auto available = std::find(AvailableLanguages.begin(), AvailableLanguages.end(), language);
    const auto record = _languageData.find(language);
    const bool other = language != kEnglish && available != AvailableLanguages.end();
    if (other && (record == _languageData.end() || !record->second)) {
        // Listed as available but without its record: English rather than no table at all.
        engine::Log::Error("Localisation: no language data for " + language + "; English is used.");
    }
    if (other && record != _languageData.end() && record->second) {
        const LanguageData& data = *record->second;
        // Language tables separate key and text with a comma, the English table with " = ". A
        // record without a UI asset gives an empty table, so its lookups fall through to English.
        _uiTexts = std::make_shared<const TextTable>(TextTable::Read(data.UI ? data.UI->text : std::string(), ","));
        _dialogueTexts = std::make_shared<const TextTable>(TextTable::Read(data.GetDialogueTexts(), ","));
    } else {
        _uiTexts = _englishTexts;
        // Empty rather than null, so that EnsureDialogueTexts does not load again on every lookup.
        _dialogueTexts = std::make_shared<const TextTable>();
    }
    // Raised after both tables are set: listeners look texts up at once, and a null table would
    // start another load from inside this one.
    OnChangeLanguage.Invoke();
}

void LocalizationService::LoadAvailableLanguages() {}

// The next lookup after this loads everything again. Language records are dropped too, so until
// they are supplied again only English is available.
void LocalizationService::Reset() {
    _englishTexts.reset();
    _uiTexts.reset();
    _dialogueTexts.reset();
    fontService = nullptr;
    AvailableLanguages = {std::string(kEnglish)};
    _languageData.clear();
}

void LocalizationService::EnsureUITexts() {
    if (!_uiTexts) LoadLanguage(CurrentLanguage());
}

void LocalizationService::EnsureDialogueTexts() {
    if (!_dialogueTexts) LoadLanguage(CurrentLanguage());
}

const TextTable& LocalizationService::EnglishTexts() {
    // A missing asset is stored as an empty table, so the error is logged once and not at every
    // lookup.
    if (!_englishTexts) {
        const engine::TextAsset* asset = MainService::Instance ? MainService::Instance->EnglishUI : nullptr;
        if (!asset) engine::Log::Error("Localisation: the English UI text table is missing.");
        _englishTexts = std::make_shared<const TextTable>(TextTable::Read(asset ? asset->text : std::string(), " = "));
    }
    return *_englishTexts;
}

bool LocalizationService::IsEnglish() { return CurrentLanguage() == kEnglish; }

// Replaces each placeholder with the bold, coloured name of its bound key. None of the five is the
// beginning of another, so their order does not matter.
std::string LocalizationService::ExpandKeyPlaceholders(std::string text) {
    using Key = KeybindDisplay::InputKey;
    static constexpr std::array<std::pair<std::string_view, Key>, 5> kPlaceholders{
        {{"%interact", Key::Interact}, {"%decline", Key::Decline}, {"%inspect", Key::Inspect},
         {"%evidence", Key::Evidence}, {"%playerMenu", Key::PlayerMenu}}};
    // The text is searched first so that key names are fetched only for placeholders that occur.
    for (const auto& [placeholder, key] : kPlaceholders)
        if (text.find(placeholder) != std::string::npos) ReplaceAll(text, placeholder, ExpandBindingText(key));
    return text;
}

// A gamepad shows an icon taken from the action map the marker stands for, Gameplay or UI; a
// keyboard shows the same key text for both.
std::string LocalizationService::ExpandHints(std::string text) {
    using Key = KeybindDisplay::InputKey;
    const bool gamepad = IsGamepad();
    // "%hin_UI" does not contain "%hint", so this replacement leaves it intact for the next step.
    if (text.find("%hint") != std::string::npos) {
        ReplaceAll(text, "%hint",
                   gamepad ? "<b><size=65%>" + GamepadGlyph("Gameplay", Key::Hint) + "</b><size=100%>"
                           : ExpandBindingText(Key::Hint));
    }
    if (text.find("%hin_UI") != std::string::npos) {
        ReplaceAll(text, "%hin_UI",
                   gamepad ? "<size=100%>" + GamepadGlyph("UI", Key::Hint) + "<size=100%>"
                           : ExpandBindingText(Key::Hint));
    }
    return text;
}

// Names match exactly and in lower case. Every closing name becomes the same "</color>".
std::string LocalizationService::ExpandColorTags(std::string text) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kColors{
        {{"yellow", "#F2E205"}, {"purple", "#c65ce0"}, {"blue", "#004a9d"}, {"green", "#1b7d50"}, {"red", "#93381c"},
         {"orange", "#bd7b02"}, {"pink", "#904356"}, {"turquoise", "#217483"}}};
    for (const auto& [name, code] : kColors) {
        ReplaceAll(text, "<" + std::string(name) + ">", "<color=" + std::string(code) + ">");
        ReplaceAll(text, "</" + std::string(name) + ">", "</color>");
    }
    return text;
}

// A key displayed as "E" gives "<b><color=#217483>E</color></b>".
std::string LocalizationService::ExpandBindingText(KeybindDisplay::InputKey key) {
    return Bold(AddTurquoiseColor(KeybindDisplay::GetKeyDisplayString(key, IsGamepad())));
}

}  // namespace game
