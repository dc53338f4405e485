/*
 * Holds the player's settings and moves them between memory, the engine and JSON. Instance picks
 * the holder, the setters store a value and pass its effect on, SaveSettings writes a snapshot,
 * and LoadSettings parses a text and hands its first record to ApplyRecord. Key bindings take a
 * longer way: loading only stores their text, and MainService::SetupInput later applies it to the
 * input asset.
 */
#include "game/Utility/SettingsService.h"

#include <algorithm>
#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputActionAsset.h"
#include "engine/render/Display.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/Localization/LocalizationService.h"
#include "game/Utility/MainService.h"

namespace game {

CASEBOOK_REGISTER_RECORD(SettingsService)

engine::Ref<SettingsService> SettingsService::_instance;
// Static, so the value is the same whichever holder Instance returns.
bool SettingsService::FinishedGame = false;

namespace {

// Answers while there is no authored holder to take (before the services scene, or in a test
// without one); each run starts with the fresh defaults.
std::unique_ptr<SettingsService>& DefaultsHolder() {
    static std::unique_ptr<SettingsService> holder;
    return holder;
}

}  // namespace

CASEBOOK_RESET_EACH_RUN([] {
    // The handle and the defaults outlive a run as statics, so without this reset the next run
    // would begin with the previous one's values.
    SettingsService::_instance.reset();
    SettingsService::FinishedGame = false;
    DefaultsHolder().reset();
})

SettingsService& SettingsService::Instance() {
    // The authored holder is looked for again at each call until found, so it replaces the
    // defaults as soon as MainService offers one. Values set on the defaults are not carried over,
    // so a reference taken early should not be kept.
    if (!_instance && MainService::Instance) _instance = MainService::Instance->SettingsService;
    if (_instance) return *_instance;
    std::unique_ptr<SettingsService>& defaults = DefaultsHolder();
    if (!defaults) defaults = std::make_unique<SettingsService>();
    return *defaults;
}

void SettingsService::Describe(engine::Fields<SettingsService>& f) {
    f("CurrentLanguage", &SettingsService::CurrentLanguage);
    f("MusicVolume", &SettingsService::MusicVolume);
    f("SFXVolume", &SettingsService::SFXVolume);
    f("VoiceVolume", &SettingsService::VoiceVolume);
    f("_rebinds", &SettingsService::_rebinds);
    f("_autoPlay", &SettingsService::_autoPlay);
    f("_dyslexicFont", &SettingsService::_dyslexicFont);
    f("_vibration", &SettingsService::_vibration);
    f("_screenshake", &SettingsService::_screenshake);
    f("_storyMode", &SettingsService::_storyMode);
}

int SettingsService::ClampVolume(int volume) { return std::clamp(volume, kMinVolume, kMaxVolume); }

void SettingsService::SetBusVolume(const char* bus, int volume) {
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (!engine) return;
    // Maps the setting to a bus level in steps of a tenth: 1 gives 0.0 and 6 gives 0.5. Without a
    // running engine the caller's stored value is all that changes.
    engine->Get<engine::AudioSystem>().SetBusVolume(bus, static_cast<float>(volume - 1) / 10.0f);
}

void SettingsService::SetMusicVolume(int volume) {
    MusicVolume = ClampVolume(volume);
    SetBusVolume("bus:/Music", MusicVolume);
}

void SettingsService::SetSFXVolume(int volume) {
    SFXVolume = ClampVolume(volume);
    SetBusVolume("bus:/SFX", SFXVolume);
}

void SettingsService::SetVoiceVolume(int volume) {
    VoiceVolume = ClampVolume(volume);
    SetBusVolume("bus:/Dialogue", VoiceVolume);
}

glm::ivec2 SettingsService::Resolution() {
    // Zero by zero means not yet known. The display is asked once and the answer kept, so later
    // calls return that size until SetResolution replaces it.
    if (_resolution == glm::ivec2(0, 0)) _resolution = engine::Display::size();
    return _resolution;
}

// The phone build has no full-screen switch: the screen takes the size, the state is kept.
void SettingsService::SetResolution(int width, int height) {
    engine::Display::SetSize(width, height);
    _resolution = glm::ivec2(width, height);
}

void SettingsService::SetWindowed(bool /*isWindow*/) {
    const glm::ivec2 resolution = Resolution();
    engine::Display::SetSize(resolution.x, resolution.y);
}

void SettingsService::ChangeLanguage(const std::string& language) {
    engine::Log::Info("Switching language: " + language);
    // Stored before loading, so code that runs during the load already reads the new language.
    CurrentLanguage = language;
    LocalizationService::LoadLanguage(language);
}

void SettingsService::SetDyslexicFont(bool on) {
    _dyslexicFont = on;
    // The language stays the same; its change event is raised so that listeners refresh their
    // texts with the chosen font.
    LocalizationService::OnChangeLanguage.Invoke();
}

void SettingsService::SetVibration(bool on) {
    _vibration = on;
    InputService* input = InputService::Instance.get();
    if (!input) return;
    // Switching on gives a short sample rumble, and switching off stops one in progress. The
    // choice is stored even when there is no input service.
    if (on) input->Rumble(0.1f, 0.05f, 0.05f);
    else input->KillRumble();
}

std::string SettingsService::SaveRebinds() const {
    // Reads the overrides from the live asset and not from _rebinds, which ApplyRecord fills, so
    // changes made since loading are included. No asset gives an empty text.
    const engine::InputActionAsset* actions = InputService::InputActionAsset.get();
    return actions ? actions->SaveBindingOverridesAsJson() : std::string();
}

std::string SettingsService::SaveSettings() {
    const glm::ivec2 resolution = Resolution();
    const SettingsStruct settings(CurrentLanguage, MusicVolume, SFXVolume, VoiceVolume, SaveRebinds(), _autoPlay,
                                  _dyslexicFont, _vibration, _screenshake, _storyMode, FinishedGame, resolution.x,
                                  resolution.y);
    // Texts that are not UTF-8 are written with replacement characters rather than refused.
    const std::string object = SettingsStruct::WriteJson(settings).dump(
        4, ' ', false, KWS::Json::OrderedJson::error_handler_t::replace);
    // The single record is written as an array of one, and LoadSettings takes the first element
    // back.
    return "[" + object + "]";
}

std::optional<std::vector<SettingsStruct>> SettingsService::UnpackSettingsFromJson(const std::string& jsonToLoad) {
    using KWS::Json::JsonHelper;
    // Accepts both the wrapped form and the plain one; either way the caller gets a list, or
    // nothing when parsing fails.
    if (JsonHelper::IsWrapped(jsonToLoad)) return JsonHelper::FromJsonWrapped<SettingsStruct>(jsonToLoad);
    return JsonHelper::FromJson<SettingsStruct>(jsonToLoad);
}

bool SettingsService::LoadSettings(const std::string& data) {
    // Empty data counts as success: only the language is set and the other settings keep their
    // present values.
    if (data.empty()) {
        CurrentLanguage = "English";
        return true;
    }
    const std::optional<std::vector<SettingsStruct>> records = UnpackSettingsFromJson(data);
    // Returns before anything is applied, so an unreadable or empty list leaves the current
    // settings as they were.
    if (!records || records->empty()) return false;
    ApplyRecord(records->front());
    return true;
}

void SettingsService::ApplyRecord(const SettingsStruct& settings) {
    // This build offers English only, whatever the file names.
    CurrentLanguage = "English";
    // The volumes go through their setters, so a value outside the range is clamped and the audio
    // buses follow at once.
    SetSFXVolume(settings.SFXVolume);
    SetMusicVolume(settings.MusicVolume);
    SetVoiceVolume(settings.VoiceVolume);
    _rebinds = settings.Rebinds;
    // Stored directly: applying the file must not rumble or re-render every text.
    _storyMode = settings.StoryMode;
    _autoPlay = settings.AutoPlay;
    _dyslexicFont = settings.UseDyslexicFont;
    _vibration = settings.Vibration;
    _screenshake = settings.Screenshake;
    FinishedGame = settings.FinishedGame;
    engine::Log::Info("Current Language is: " + CurrentLanguage);
}

}  // namespace game
