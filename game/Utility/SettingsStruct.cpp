/*
 * Converts one settings record to and from a JSON object. WriteJson stores the members under their
 * own names, and ReadJson looks up the same names through the ReadKey overloads, where the type of
 * the member passed as the target picks the string, integer or boolean version. Only type and
 * integer range are checked here; a volume of 50 passes through unchanged.
 */
#include "game/Utility/SettingsStruct.h"

#include <limits>
#include <utility>

namespace game {
namespace {

using KWS::Json::OrderedJson;

// False means a value of the wrong type. A missing key counts as success and leaves out as it was,
// so a text that lacks a newer setting still reads.
bool ReadKey(const OrderedJson& object, const char* key, std::string& out) {
    const auto found = object.find(key);
    if (found == object.end()) return true;
    if (!found->is_string()) return false;
    out = found->get<std::string>();
    return true;
}

bool ReadKey(const OrderedJson& object, const char* key, int& out) {
    const auto found = object.find(key);
    if (found == object.end()) return true;
    // Unsigned values are tested first, in their own width: taken as a signed 64-bit number,
    // 18446744073709551615 would become -1 and pass the range test further down.
    if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(value);
        return true;
    }
    // A number written as 10.0 is held as floating point, so it is refused here rather than
    // rounded.
    if (!found->is_number_integer()) return false;
    const auto value = found->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
}

bool ReadKey(const OrderedJson& object, const char* key, bool& out) {
    const auto found = object.find(key);
    if (found == object.end()) return true;
    if (!found->is_boolean()) return false;
    out = found->get<bool>();
    return true;
}

}  // namespace

SettingsStruct::SettingsStruct(std::string language, int musicVolume, int sfxVolume, int voiceVolume,
                               std::string rebinds, bool autoPlay, bool useDyslexicFont, bool vibration,
                               bool screenshake, bool storyMode, bool finishedGame, int resolutionWidth,
                               int resolutionHeight)
    : Language(std::move(language)),
      MusicVolume(musicVolume),
      SFXVolume(sfxVolume),
      VoiceVolume(voiceVolume),
      Rebinds(std::move(rebinds)),
      AutoPlay(autoPlay),
      UseDyslexicFont(useDyslexicFont),
      Vibration(vibration),
      Screenshake(screenshake),
      StoryMode(storyMode),
      FinishedGame(finishedGame),
      ResolutionWidth(resolutionWidth),
      ResolutionHeight(resolutionHeight) {}

// Stops at the first key that fails, so after false the members read earlier may already be
// overwritten; the caller should discard out then. Keys that are not asked for are ignored.
bool SettingsStruct::ReadJson(const OrderedJson& object, SettingsStruct& out) {
    if (!object.is_object()) return false;
    return ReadKey(object, "Language", out.Language) && ReadKey(object, "MusicVolume", out.MusicVolume) &&
           ReadKey(object, "SFXVolume", out.SFXVolume) && ReadKey(object, "VoiceVolume", out.VoiceVolume) &&
           ReadKey(object, "Rebinds", out.Rebinds) && ReadKey(object, "AutoPlay", out.AutoPlay) &&
           ReadKey(object, "UseDyslexicFont", out.UseDyslexicFont) && ReadKey(object, "Vibration", out.Vibration) &&
           ReadKey(object, "Screenshake", out.Screenshake) && ReadKey(object, "StoryMode", out.StoryMode) &&
           ReadKey(object, "FinishedGame", out.FinishedGame) &&
           ReadKey(object, "ResolutionWidth", out.ResolutionWidth) &&
           ReadKey(object, "ResolutionHeight", out.ResolutionHeight);
}

// Each key must match the one ReadJson asks for: a misspelt key would raise no error, and the
// setting would come back as its default.
OrderedJson SettingsStruct::WriteJson(const SettingsStruct& settings) {
    OrderedJson object = OrderedJson::object();
    object["Language"] = settings.Language;
    object["MusicVolume"] = settings.MusicVolume;
    object["SFXVolume"] = settings.SFXVolume;
    object["VoiceVolume"] = settings.VoiceVolume;
    object["Rebinds"] = settings.Rebinds;
    object["AutoPlay"] = settings.AutoPlay;
    object["UseDyslexicFont"] = settings.UseDyslexicFont;
    object["Vibration"] = settings.Vibration;
    object["Screenshake"] = settings.Screenshake;
    object["StoryMode"] = settings.StoryMode;
    object["FinishedGame"] = settings.FinishedGame;
    object["ResolutionWidth"] = settings.ResolutionWidth;
    object["ResolutionHeight"] = settings.ResolutionHeight;
    return object;
}

}  // namespace game
