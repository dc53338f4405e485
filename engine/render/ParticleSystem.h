#pragma once
// ParticleSystem: a burst effect (dust, ripples, splashes, leaves, grass) that plays for
// `duration` seconds of scaled time, so it stands still while the game is paused. It plays when
// its object becomes active if `playOnEnable` is set, or when Play is called. While it plays,
// `count` flecks of its colour spread on the ground from its centre to `spread` world units and
// fade out. `material` names the look of its flecks and may be swapped at run time (a grass burst
// takes the name of the ground it rises from). A looping system starts its burst again each time
// one ends, until it is stopped.
#include <string>

#include "engine/data/Fields.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

class ParticleSystem : public WorldRenderer {
public:
    float duration = 1.0f;
    bool playOnEnable = false;
    bool loop = false;
    std::string material;
    int count = 8;
    float spread = 0.5f;
    float size = 0.08f;
    static void Describe(Fields<ParticleSystem>& f);

    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }

    void OnEnable() override;
    void Update() override;
    void AppendDraw(DrawList& list, const glm::mat4& worldToScreen) const override;

private:
    bool playing_ = false;
    double elapsed_ = 0.0;
};

}  // namespace engine
