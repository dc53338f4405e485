/*
 * Grows or shrinks the button rows to a wanted count and scrolls the content so that the selected
 * slot shows. A rebuild has two halves: PreSetupGrid detaches the buttons, adds or destroys slots
 * at the end and resizes the content; once the caller has filled the slots, PostSetupGrid drops
 * the old selection and attaches the buttons. Selection changes pass through UpdatePosition to
 * CheckToMoveList, which compares the slot's edges with the visible bounds and hands the distance
 * to MoveContent.
 */
#include "game/InputSystemPlus/UI/Menus/BaseScrollGridMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"
#include "game/InputSystemPlus/UI/Menus/GridMenuCursor.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(BaseScrollGridMenu)

void BaseScrollGridMenu::Describe(engine::Fields<BaseScrollGridMenu>& f) {
    f.Inherit<GridListMenu>();
    f("content", &BaseScrollGridMenu::content);
    f("scrollView", &BaseScrollGridMenu::scrollView);
    f("scrollbar", &BaseScrollGridMenu::scrollbar);
    f("yOffset", &BaseScrollGridMenu::yOffset);
    f("xOffset", &BaseScrollGridMenu::xOffset);
    f("xPadding", &BaseScrollGridMenu::xPadding);
    f("yPadding", &BaseScrollGridMenu::yPadding);
    f("_ignoreXBounds", &BaseScrollGridMenu::_ignoreXBounds);
    f("rowLength", &BaseScrollGridMenu::rowLength);
    f("slotTemplate", &BaseScrollGridMenu::slotTemplate);
}

// --- building the grid ---------------------------------------------------------------------------

void BaseScrollGridMenu::PreSetupGrid(int entryCount) {
    // Must come before any slot is destroyed: it walks buttonRows to detach the listeners, and
    // removed buttons are no longer in there.
    DeSetupButtons();
    const int wanted = std::max(entryCount, 0);
    const int count = GetCount();
    for (int d = count - wanted; d > 0 && !buttonRows.empty(); --d) RemoveLastSlot();
    // The template, content and row length matter for adding alone, so a grid without them can
    // still shrink.
    if (wanted > count && (!slotTemplate || !content || rowLength <= 0)) {
        engine::Log::Error("scroll grid '" + name() + "' cannot add slots: it needs a slotTemplate, a content and a rowLength above 0");
    } else {
        for (int d = wanted - count; d > 0; --d) AddSlot();
    }
    SizeContent();
}

void BaseScrollGridMenu::RemoveLastSlot() {
    std::vector<BaseButton*>& row = buttonRows.back().items;
    if (!row.empty()) {
        if (BaseButton* last = row.back()) engine::GameObject::Destroy(last->gameObject());
        row.pop_back();
    }
    // A row goes as soon as it is empty, so that the next removal finds a slot at the back and the
    // row count stays right.
    if (row.empty()) buttonRows.pop_back();
}

void BaseScrollGridMenu::AddSlot() {
    if (buttonRows.empty() || static_cast<int>(buttonRows.back().items.size()) >= rowLength) buttonRows.emplace_back();
    engine::GameObject* copy = engine::Instantiate(*slotTemplate, content->gameObject());
    BaseButton* button = copy ? copy->GetComponent<BaseButton>() : nullptr;
    if (!button) {
        engine::Log::Error("scroll grid '" + name() + "': its slotTemplate carries no BaseButton");
        if (copy) engine::GameObject::Destroy(copy);
        // Takes back the row opened above if this slot was to be its first.
        if (buttonRows.back().items.empty()) buttonRows.pop_back();
        return;
    }
    buttonRows.back().items.push_back(button);
    // Read after the push, so both indices are those of the new slot. With the default offsets and
    // paddings and a 100 by 100 slot, column 2 of row 1 lands at x = 60 + 200 + 44 = 304 and y =
    // -(20 + 100 + 0) = -120.
    const auto column = static_cast<float>(buttonRows.back().items.size() - 1);
    const auto row = static_cast<float>(buttonRows.size() - 1);
    if (!button->GetRectTransform()) return;
    const glm::vec2 size = button->GetRectTransform()->size();
    button->GetRectTransform()->setAnchoredPosition(
        {xOffset + size.x * column + xPadding * column, -(yOffset + size.y * row + yPadding * row)});
}

void BaseScrollGridMenu::SizeContent() {
    if (!content) return;
    const BaseButton* first = ButtonAt({0, 0});
    if (buttonRows.empty() || !first || !first->GetRectTransform()) {
        content->setSizeDelta({0.0f, 0.0f});
        return;
    }
    // The first row gives the width, as AddSlot fills a row before it opens the next.
    const auto n = static_cast<float>(buttonRows.front().items.size());
    const auto rows = static_cast<float>(buttonRows.size());
    const glm::vec2 size = first->GetRectTransform()->size();
    content->setSizeDelta({xOffset + xPadding * n + size.x * n, yOffset + yPadding * rows + size.y * rows});
}

void BaseScrollGridMenu::PostSetupGrid() {
    _xLength = rowLength;
    _yLength = static_cast<int>(buttonRows.size());
    // Leave the old button while its cell is still known. The reset to -1 then lets SetupButtons
    // select cell (0, 0) again in key mode; UpdatePosition would ignore it if it were still the
    // current cell.
    if (BaseButton* selected = ButtonAt(_currentPosition)) selected->OnPointerExited();
    _currentPosition = {-1, -1};
    HideCursor();
    if (BaseButton* first = ButtonAt({0, 0}); first && first->IsActiveAndEnabled()) CheckToMoveList(*first);
    SetupButtons();
}

// --- keeping the selection in view ---------------------------------------------------------------

void BaseScrollGridMenu::UpdatePosition(glm::ivec2 position) {
    GridListMenu::UpdatePosition(position);
    if (buttonRows.empty()) return;
    // Uses the stored cell, not the argument, because the base may have clamped or ignored the
    // request. It also runs when the selection did not change, which brings a slot that was
    // scrolled away back into view.
    if (const BaseButton* selected = ButtonAt(_currentPosition)) CheckToMoveList(*selected);
}

float BaseScrollGridMenu::BoundBottom() const {
    return (scrollView ? scrollView->size().y : 0.0f) + (content ? content->anchoredPosition().y : 0.0f);
}
float BaseScrollGridMenu::BoundTop() const { return content ? content->anchoredPosition().y : 0.0f; }
float BaseScrollGridMenu::BoundLeft() const { return content ? content->anchoredPosition().x : 0.0f; }
// Content shifted to x = -50 in a view 500 wide shows content coordinates up to 550.
float BaseScrollGridMenu::BoundRight() const {
    return (scrollView ? scrollView->size().x : 0.0f) - (content ? content->anchoredPosition().x : 0.0f);
}

void BaseScrollGridMenu::CheckToMoveList(const BaseButton& item) {
    if (!content || !item.GetRectTransform()) return;
    const glm::vec2 at = item.GetRectTransform()->anchoredPosition();
    const glm::vec2 size = item.GetRectTransform()->size();
    const glm::vec2 scrolled = content->anchoredPosition();
    // The anchored position counts as the slot's top left corner, so the bottom is y minus height
    // and the right edge x plus width.
    const float top = at.y;
    const float bottom = top - size.y;
    // In a view 400 high with unscrolled content, a slot from -420 to -520 overshoots by 120 and
    // moves the content up by 120 + 2 * 20 = 160.
    if (bottom < -BoundBottom())
        MoveContent(1, std::abs(bottom + BoundBottom()) + 2.0f * yOffset);
    else if (top > -scrolled.y)
        MoveContent(1, -(std::abs(top + scrolled.y) + 2.0f * yOffset));
    if (_ignoreXBounds) return;
    const float left = at.x;
    const float right = left + size.x;
    if (BoundRight() < right)
        MoveContent(0, -(std::abs(right - BoundRight()) + 2.0f * xOffset));
    else if (left < -scrolled.x)
        MoveContent(0, std::abs(left + scrolled.x) + 2.0f * xOffset);
}

void BaseScrollGridMenu::MoveContent(int axis, float by) {
    // The distance was measured from where the content stands now, so the running tween must stop
    // there and not jump to its end.
    _moveTween.Kill();
    _moveTween = (axis == 0 ? engine::UiTweens::AnchorPosX(*content, by, 0.15f) : engine::UiTweens::AnchorPosY(*content, by, 0.15f))
                     .SetRelative()
                     .SetUnscaled();
}

}  // namespace game
