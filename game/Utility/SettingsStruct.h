#pragma once
// SettingsStruct: one settings record as the settings text holds it. Its member names are the
// keys of the text, in this order. Reading keeps the default of a key the text lacks and fails
// on a key whose value has the wrong type.
#include <string>

#include "game/Utility/JsonHelper.h"

namespace game {

class SettingsStruct {
public:
    SettingsStruct() = default;
    SettingsStruct(std::string language, int musicVolume, int sfxVolume, int voiceVolume, std::string rebinds,
                   bool autoPlay, bool useDyslexicFont, bool vibration, bool screenshake, bool storyMode,
                   bool finishedGame, int resolutionWidth, int resolutionHeight);

    std::string Language = "English";
    int MusicVolume = 10;
    int SFXVolume = 10;
    int VoiceVolume = 10;
    std::string Rebinds;
    bool AutoPlay = false;
    bool UseDyslexicFont = false;
    bool Vibration = true;
    bool Screenshake = true;
    bool StoryMode = false;
    bool FinishedGame = false;
    int ResolutionWidth = 0;
    int ResolutionHeight = 0;

    static bool ReadJson(const KWS::Json::OrderedJson& object, SettingsStruct& out);
    static KWS::Json::OrderedJson WriteJson(const SettingsStruct& settings);

    bool operator==(const SettingsStruct&) const = default;
};

}  // namespace game
