#pragma once
// SettingsService: the player's settings (language, the three volumes, key bindings, automatic
// dialogue, the dyslexia-friendly font, vibration, screen shake, story mode, whether the game
// was finished, the screen resolution), one authored holder reached through Instance(). It turns
// them into the settings text ("[" + one indented JSON object + "]") and applies such a text.
//
// Volumes run from 1 (silent) to 11 (full); a bus gets (volume - 1) / 10. A volume outside that
// range is clamped before it is stored or reaches its bus.
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "engine/data/Record.h"
#include "game/Utility/SettingsStruct.h"

namespace game {

class SettingsService : public engine::Record {
public:
    static constexpr int kMinVolume = 1;
    static constexpr int kMaxVolume = 11;

    /// The holder in use: on first use it takes the one MainService holds and keeps it for as
    /// long as that holder lives. While there is none to take, a holder with the fresh defaults
    /// (one for the whole run) answers, and the authored one is taken once it is there.
    static SettingsService& Instance();
    static engine::Ref<SettingsService> _instance;

    std::string CurrentLanguage = "English";
    glm::ivec2 _resolution{0, 0};  // (0, 0): no resolution chosen
    int MusicVolume = 10;
    int SFXVolume = 10;
    int VoiceVolume = 10;
    std::string _rebinds;  // empty: none stored
    bool _autoPlay = false;
    bool _dyslexicFont = false;
    bool _vibration = true;
    bool _screenshake = true;
    bool _storyMode = false;
    static bool FinishedGame;

    static void Describe(engine::Fields<SettingsService>& f);

    void SetMusicVolume(int volume);
    void SetSFXVolume(int volume);
    void SetVoiceVolume(int volume);

    /// The chosen resolution; the screen's size at the time, stored, while none was chosen.
    glm::ivec2 Resolution();
    void Resolution(const glm::ivec2& resolution) { _resolution = resolution; }
    void SetResolution(int width, int height);
    void SetWindowed(bool isWindow);

    void ChangeLanguage(const std::string& language);
    const std::string& GetRebinds() const { return _rebinds; }
    bool AutoPlayDialogue() const { return _autoPlay; }
    void SetAutoPlay(bool on) { _autoPlay = on; }
    bool UseDyslexicFont() const { return _dyslexicFont; }
    void SetDyslexicFont(bool on);
    bool Vibration() const { return _vibration; }
    void SetVibration(bool on);
    bool Screenshake() const { return _screenshake; }
    void SetScreenshake(bool on) { _screenshake = on; }
    bool StoryMode() const { return _storyMode; }
    void SetStoryMode(bool on) { _storyMode = on; }

    /// The live binding overrides of the input actions, as JSON text ("" without an action asset).
    std::string SaveRebinds() const;
    /// The settings text.
    std::string SaveSettings();
    /// Applies a settings text; an empty one only puts the language back to "English". False,
    /// with nothing changed, when a non-empty text does not read as a settings record.
    bool LoadSettings(const std::string& data);
    /// The records of a settings text; none when it does not read.
    static std::optional<std::vector<SettingsStruct>> UnpackSettingsFromJson(const std::string& jsonToLoad);

    static int ClampVolume(int volume);

private:
    static void SetBusVolume(const char* bus, int volume);
    void ApplyRecord(const SettingsStruct& settings);
};

}  // namespace game
