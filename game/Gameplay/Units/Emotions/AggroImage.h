#pragma once
// AggroImage: the surprise mark, a component on the mark's own object. Play pops it up, swings
// it and shrinks it away on game time with "audio_npc_surprise", then deactivates the mark.
//
// Once played, the mark refuses to play again until `_waitMax` seconds of game time have passed
// while it shows. Since it deactivates itself after its 1.05 s animation and the wait only
// advances while it is active, with the default 15 s a mark shows once for the life of its object.
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"

namespace game {

class AggroImage : public engine::Behaviour {
public:
    engine::SpriteRenderer* image = nullptr;
    float _waitMax = 15.0f;

    static void Describe(engine::Fields<AggroImage>& f) {
        f("image", &AggroImage::image);
        f("_waitMax", &AggroImage::_waitMax);
    }

    void Play();
    void Stop();
    void Update() override;
    void OnDisable() override;

    bool IsWaiting() const { return _waiting; }

private:
    engine::Sequence _playSequence;
    bool _waiting = false;
    float _waitCapacitor = 0.0f;
};

}  // namespace game
