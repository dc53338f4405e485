#pragma once
// BaseScrollGridMenu: a grid menu that builds its slots from a template inside a scrolled
// content rectangle, rowLength to a row, and scrolls the content to keep the selected slot in
// view.
//
// Rebuilding: PreSetupGrid(n) makes the grid hold exactly n slots (removing from the end or
// adding copies of the template laid out left to right, top to bottom from xOffset, yOffset with
// the paddings) and sizes the content to them; callers fill the slots and call PostSetupGrid,
// which clears the selection, scrolls to the top and sets the buttons up.
//
// Keeping the selection in view: content positions grow downward as negative y. A slot that
// sticks out below the view moves the content up by the overshoot plus twice yOffset, one above
// it down likewise; then, unless _ignoreXBounds, the same sideways with xOffset. Each move is
// one 0.15 s tween on real time, relative to where the content stands; a new move stops the
// running one where it is, so a sideways move replaces a vertical one of the same call.
#include "engine/tween/Tween.h"
#include "game/InputSystemPlus/UI/Menus/GridListMenu.h"

namespace engine {
class GameObject;
class RectTransform;
class Template;
}  // namespace engine

namespace game {

class BaseScrollGridMenu : public GridListMenu {
public:
    engine::RectTransform* content = nullptr;
    engine::RectTransform* scrollView = nullptr;
    engine::GameObject* scrollbar = nullptr;
    float yOffset = 20.0f;
    float xOffset = 60.0f;
    float xPadding = 22.0f;
    float yPadding = 0.0f;
    bool _ignoreXBounds = false;
    int rowLength = 3;
    /// The slot: an object tree whose root carries a BaseButton.
    const engine::Template* slotTemplate = nullptr;

    static void Describe(engine::Fields<BaseScrollGridMenu>& f);

    void PreSetupGrid(int entryCount);
    void PostSetupGrid();
    void UpdatePosition(glm::ivec2 position) override;
    void CheckToMoveList(const BaseButton& item);

    float BoundBottom() const;
    float BoundTop() const;
    float BoundLeft() const;
    float BoundRight() const;

private:
    void RemoveLastSlot();
    void AddSlot();
    void SizeContent();
    void MoveContent(int axis, float by);

    engine::Tween _moveTween;
};

}  // namespace game
