#pragma once
// AudioClipSO: a sound record. Its asset name is the sound's key ("audio_ui_general_click");
// EventReference names one event or snapshot in the loaded banks.
#include <string>

#include "engine/data/Fields.h"
#include "engine/data/Record.h"

namespace game {

class AudioClipSO : public engine::Record {
public:
    std::string EventReference;
    static void Describe(engine::Fields<AudioClipSO>& f) { f("EventReference", &AudioClipSO::EventReference); }
};

}  // namespace game
