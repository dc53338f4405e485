#pragma once
// InvestigateStarEffect: the star burst that several screens play when something is won (a filled
// inspection box, a received item, a named suspect, a revealed hint, an opened lock). The stars'
// holder pops up while every star spins once and shrinks away; the whole burst runs on real time,
// so it plays while the game is paused. Hiding the effect finishes a running burst at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace game {

class InvestigateStarEffect : public engine::Behaviour {
public:
    engine::Transform* starsParent = nullptr;
    std::vector<engine::Image*> starImages;

    /// Plays the burst from its start; a burst still running is finished first.
    void AnimateStars();

    void OnDisable() override;
    static void Describe(engine::Fields<InvestigateStarEffect>& f);

private:
    void ResetStars();

    engine::Sequence _starSequence;
};

}  // namespace game
