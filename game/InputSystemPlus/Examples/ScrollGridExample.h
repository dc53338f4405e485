#pragma once
// ScrollGridExample: the library's example of a scroll grid: gridCount slots built when it
// starts, found by cell through a table, faded in over 0.25 s after 0.3 s when turned on and out
// over 0.15 s when turned off (on real time).
#include <map>
#include <utility>

#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "game/InputSystemPlus/UI/Menus/BaseScrollGridMenu.h"

namespace game {

class ScrollGridExample : public BaseScrollGridMenu {
public:
    int gridCount = 30;
    engine::CanvasGroup* canvasGroup = nullptr;

    static void Describe(engine::Fields<ScrollGridExample>& f) {
        f.Inherit<BaseScrollGridMenu>();
        f("gridCount", &ScrollGridExample::gridCount);
        f("canvasGroup", &ScrollGridExample::canvasGroup);
    }

    void Start() override;
    void TurnOn() override;
    void TurnOff() override;
    /// The slot at a cell, or none.
    BaseButton* SlotAt(glm::ivec2 cell) const;

private:
    std::map<std::pair<int, int>, BaseButton*> _slots;
    engine::Sequence _fade;
};

}  // namespace game
