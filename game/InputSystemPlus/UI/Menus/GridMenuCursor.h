#pragma once
// GridMenuCursor: the four-clawed frame that marks the selected cell of a grid or list. It jumps
// to a cell when it was hidden or the menus run in pointer mode, and glides there in 0.15 s in
// key mode; each move ends in a pulse of the claws from 1.1 to 0.9 over 0.25 s. Everything runs
// on real time. Hidden means its object is inactive.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"

namespace engine {
class RectTransform;
}

namespace game {

class GridMenuCursor : public engine::Behaviour {
public:
    /// Its own rectangle when the scene names none.
    engine::RectTransform* rectTransform = nullptr;
    engine::RectTransform* bottomLeftClaw = nullptr;
    engine::RectTransform* bottomRightClaw = nullptr;
    engine::RectTransform* topRightClaw = nullptr;
    engine::RectTransform* topLeftClaw = nullptr;

    static void Describe(engine::Fields<GridMenuCursor>& f);

    /// Drawn on top of its siblings, at the target's anchored position.
    void Setup(const engine::RectTransform& target);
    void MovePosition(const engine::RectTransform& target);
    void ForceFinishMove();
    void Hide();
    bool IsShown() const;

private:
    engine::RectTransform* OwnRect();

    engine::Sequence _moveSequence;
};

}  // namespace game
