#pragma once
// ParticleSystem: a burst effect (dust, ripples, splashes, leaves, grass) that plays for
// `duration` seconds of scaled time, so it stands still while the game is paused. It plays when
// its object becomes active if `playOnEnable` is set, or when Play is called; `material` names the
// look of its particles and may be swapped at run time (a grass burst takes the ground's colour).
// Only its timing takes part in the frame: nothing of it is drawn yet.
#include <string>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {

class ParticleSystem : public Behaviour {
public:
    float duration = 1.0f;
    bool playOnEnable = false;
    std::string material;
    static void Describe(Fields<ParticleSystem>& f);

    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }

    void OnEnable() override;
    void Update() override;

private:
    bool playing_ = false;
    double elapsed_ = 0.0;
};

}  // namespace engine
