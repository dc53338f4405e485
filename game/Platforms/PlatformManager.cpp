/*
 * Supplies the default half of the platform gateway: the shared instance, and the answers used
 * when a concrete manager does not override them. Initialise claims the static instance first, and
 * that claim decides whether the object is kept across loads. The achievement defaults just log a
 * warning, the user engagement reports success at once, and the data path and system language come
 * from the engine. GetLanguageString stands apart as a pure lookup that touches no shared state.
 */
#include "game/Platforms/PlatformManager.h"

#include <array>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/os/SystemInfo.h"
#include "game/Utility/ServiceSingleton.h"

namespace game {

engine::Ref<PlatformManager> PlatformManager::instance;

void PlatformManager::Initialise() {
    // A refused claim ends here, so that object is neither detached from its parent nor marked to
    // outlive a load.
    if (!ClaimInstance(instance, this)) return;
    gameObject()->SetParent(nullptr);
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void PlatformManager::UnlockAchievement(const std::string& achievementId) {
    engine::Log::Warning("Attempted to gain achievement " + achievementId +
                         ", but achievements aren't supported on the selected platform");
}

void PlatformManager::ResetAchievement(const std::string& achievementId) {
    engine::Log::Warning("Attempted to reset achievement " + achievementId +
                         ", but achievements aren't supported on the selected platform");
}

void PlatformManager::ShowAchievementUI() {
    engine::Log::Warning("Attempted to show the achievement UI, but achievements aren't supported on the selected platform");
}

void PlatformManager::SetAchievementProgress(const std::string& achievementId, float) {
    engine::Log::Warning("Attempted to set achievement progress for achievemnet " + achievementId +
                         ", but achievements aren't supported on the selected platform");
}

bool PlatformManager::ShowGameExitOption() { return true; }
std::string PlatformManager::GetSystemLanguage() { return engine::SystemInfo::uiCultureName(); }

bool PlatformManager::EngageUser(BoolCallback callbackOnEngaged, BoolCallback callbackOnValidated) {
    // Both callbacks run before this method returns, engaged before validated, so a caller must
    // have its own state ready before the call. An empty std::function is skipped, since calling
    // one throws std::bad_function_call.
    if (callbackOnEngaged) callbackOnEngaged(true);
    if (callbackOnValidated) callbackOnValidated(true);
    return true;
}

std::string PlatformManager::GetUsername() { return ""; }
std::string PlatformManager::GetSaveContainerName() { return "saves"; }
std::string PlatformManager::GetPersistentDataPath() { return engine::Application::persistentDataPath(); }

std::string PlatformManager::GetLanguageString(const std::string& systemLanguage) {
    static const std::array<std::pair<const char*, const char*>, 40> kCodes{{
        {"Afrikaans", "af"}, {"Arabic", "ar"},     {"Basque", "eu"},     {"Belarusian", "be"}, {"Bulgarian", "bg"},
        {"Catalan", "ca"},   {"Chinese", "zh"},    {"Czech", "cs"},      {"Danish", "da"},     {"Dutch", "nl"},
        {"English", "en"},   {"Estonian", "et"},   {"Faroese", "fo"},    {"Finnish", "fi"},    {"French", "fr"},
        {"German", "de"},    {"Greek", "el"},      {"Hebrew", "he"},     {"Hungarian", "hu"},  {"Icelandic", "is"},
        {"Indonesian", "id"}, {"Italian", "it"},   {"Japanese", "ja"},   {"Korean", "ko"},     {"Latvian", "lv"},
        {"Lithuanian", "lt"}, {"Norwegian", "no"}, {"Polish", "pl"},     {"Portuguese", "pt"}, {"Romanian", "ro"},
        {"Russian", "ru"},   {"SerboCroatian", "sr"}, {"Slovak", "sk"},  {"Slovenian", "sl"},  {"Spanish", "es"},
        {"Swedish", "sv"},   {"Thai", "th"},       {"Turkish", "tr"},    {"Ukrainian", "uk"},  {"Vietnamese", "vi"},
    }};
    // The comparison covers the whole text and is case-sensitive: "Chinese" gives "zh", while
    // "chinese" or "ChineseSimplified" runs past all 40 pairs to the empty string.
    for (const auto& [name, code] : kCodes)
        if (systemLanguage == name) return code;
    return "";
}

}  // namespace game
