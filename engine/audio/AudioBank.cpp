/*
 * Ties the field names of an authored event to the members of AudioEventInfo, registers AudioBank
 * as a record type, and picks the bus an event mixes into.
 */
#include "engine/audio/AudioBank.h"

#include "engine/data/TypeRegistry.h"

namespace engine {

CASEBOOK_REGISTER_RECORD(AudioBank)

void AudioEventInfo::Describe(Fields<AudioEventInfo>& f) {
    f("path", &AudioEventInfo::path);
    f("kind", &AudioEventInfo::kind);
    f("file", &AudioEventInfo::file);
    f("length", &AudioEventInfo::length);
    f("bus", &AudioEventInfo::bus);
    f("volume", &AudioEventInfo::volume);
    f("volumeBy", &AudioEventInfo::volumeBy);
    f("is3D", &AudioEventInfo::is3D);
    f("minDistance", &AudioEventInfo::minDistance);
    f("maxDistance", &AudioEventInfo::maxDistance);
    f("fadeIn", &AudioEventInfo::fadeIn);
    f("fadeOut", &AudioEventInfo::fadeOut);
    f("programmer", &AudioEventInfo::programmer);
    f("trackParameter", &AudioEventInfo::trackParameter);
    f("tracks", &AudioEventInfo::tracks);
    f("buses", &AudioEventInfo::buses);
}

// Returns a reference, so the defaults are static and outlive the call. A named bus wins whatever
// the kind; without one, a Loop or Snapshot gets "bus:/SFX" just as a OneShot does.
const std::string& AudioEventInfo::MixBus() const {
    static const std::string sfx = "bus:/SFX";
    static const std::string music = "bus:/Music";
    if (!bus.empty()) return bus;
    return kind == AudioEventKind::Music ? music : sfx;
}

}  // namespace engine
