#pragma once
// PhoneVibrate: a phone left on a table that buzzes while it is on: it shakes for 1.75 s, rests
// for 1.25 s and starts again, its buzz sounding once a cycle. Switching it off silences the
// buzz still sounding and stops the shaking where it stands.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"
#include "game/Audio/AudioClipHandle.h"
#include "game/Audio/AudioClipSO.h"

namespace game {

class PhoneVibrate : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PhoneVibrate>& f) { f("phoneVibrateClip", &PhoneVibrate::phoneVibrateClip); }

    AudioClipSO* phoneVibrateClip = nullptr;
    AudioClipHandle player;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Buzz();

    engine::Sequence _sequence;
};

}  // namespace game
