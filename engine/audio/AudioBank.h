#pragma once
// AudioBank: an authored bank of the audio model (content/resources/Audio/<bank>.json). It lists
// the events and snapshots it makes known, the seek speeds of the named parameters the game sets,
// and optionally the audio table of recordings that programmer sounds are looked up in.
//
// An event is one of four kinds:
//   OneShot   plays its file once and ends after `length` seconds (the file's own length when 0;
//             an event without a file and without a length ends on the next update)
//   Loop      plays its file again and again until it is stopped
//   Snapshot  plays no sound: while it runs it scales the volume of the buses it names, fading in
//             over `fadeIn` and out over `fadeOut` seconds
//   Music     loops the file of the track whose value equals the parameter `trackParameter`
// An event with no file is silent but keeps its timing. `bus` is the mixing bus ("bus:/SFX" by
// default, "bus:/Music" for music); `volumeBy` names a parameter (the instance's own, else the
// global one) whose value, clamped to 0..1, scales the volume. A 3D event pans and falls off with
// its distance from the listener: full volume within `minDistance`, silent beyond `maxDistance`.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/data/Record.h"

namespace engine {

enum class AudioEventKind { OneShot, Loop, Snapshot, Music };

template <>
struct EnumNames<AudioEventKind> {
    static constexpr std::array<std::pair<std::string_view, AudioEventKind>, 4> names{
        {{"OneShot", AudioEventKind::OneShot},
         {"Loop", AudioEventKind::Loop},
         {"Snapshot", AudioEventKind::Snapshot},
         {"Music", AudioEventKind::Music}}};
};

struct AudioMusicTrack {
    int value = 0;
    std::string file;
    static void Describe(Fields<AudioMusicTrack>& f) {
        f("value", &AudioMusicTrack::value);
        f("file", &AudioMusicTrack::file);
    }
};

struct AudioBusScale {
    std::string bus;
    float volume = 0.0f;
    static void Describe(Fields<AudioBusScale>& f) {
        f("bus", &AudioBusScale::bus);
        f("volume", &AudioBusScale::volume);
    }
};

struct AudioEventInfo {
    std::string path;  // "event:/UI/Click" or "snapshot:/MusicPause"
    AudioEventKind kind = AudioEventKind::OneShot;
    std::string file;  // relative to the content folder; "" is silent
    float length = 0.0f;
    std::string bus;
    float volume = 1.0f;
    std::string volumeBy;
    bool is3D = false;
    float minDistance = 1.0f;
    float maxDistance = 20.0f;
    float fadeIn = 0.0f;
    float fadeOut = 0.0f;
    bool programmer = false;  // the sound is handed over by the instance's callback when it starts
    std::string trackParameter = "MusicType";
    std::vector<AudioMusicTrack> tracks;
    std::vector<AudioBusScale> buses;  // snapshots: the buses they scale

    static void Describe(Fields<AudioEventInfo>& f);
    /// The bus this event mixes into.
    const std::string& MixBus() const;
};

struct AudioParameterInfo {
    std::string name;
    float seekSpeed = 0.0f;  // units per second a value moves toward its target; 0 is at once
    static void Describe(Fields<AudioParameterInfo>& f) {
        f("name", &AudioParameterInfo::name);
        f("seekSpeed", &AudioParameterInfo::seekSpeed);
    }
};

class AudioBank final : public Record {
public:
    std::vector<AudioEventInfo> events;
    std::vector<AudioParameterInfo> parameters;
    std::string table;  // asset name of an AudioTable, "" none
    static void Describe(Fields<AudioBank>& f) {
        f("events", &AudioBank::events);
        f("parameters", &AudioBank::parameters);
        f("table", &AudioBank::table);
    }
};

}  // namespace engine
