/*
 * Places the selection frame over a target rectangle and plays its claw pulse. MovePosition is the
 * main entry: it drops the running sequence, then either shows the cursor and lets Setup place it
 * at once, or appends a glide, and adds the pulse last. The target's anchored position is copied
 * as it is, so cursor and target need the same anchoring frame.
 */
#include "game/InputSystemPlus/UI/Menus/GridMenuCursor.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/InputSystemPlus/Services/InputService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(GridMenuCursor)

void GridMenuCursor::Describe(engine::Fields<GridMenuCursor>& f) {
    f("rectTransform", &GridMenuCursor::rectTransform);
    f("bottomLeftClaw", &GridMenuCursor::bottomLeftClaw);
    f("bottomRightClaw", &GridMenuCursor::bottomRightClaw);
    f("topRightClaw", &GridMenuCursor::topRightClaw);
    f("topLeftClaw", &GridMenuCursor::topLeftClaw);
}

engine::RectTransform* GridMenuCursor::OwnRect() {
    // A cursor starts hidden, so it may not have woken yet when it is first moved.
    if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    return rectTransform;
}

bool GridMenuCursor::IsShown() const { return gameObject()->activeSelf(); }

void GridMenuCursor::Hide() { gameObject()->SetActive(false); }

void GridMenuCursor::Setup(const engine::RectTransform& target) {
    gameObject()->SetSiblingIndex(gameObject()->siblingCount() - 1);
    if (OwnRect()) rectTransform->setAnchoredPosition(target.anchoredPosition());
}

void GridMenuCursor::MovePosition(const engine::RectTransform& target) {
    if (!OwnRect()) return;
    const glm::vec2 offset = rectTransform->anchoredPosition() - target.anchoredPosition();
    // Within 0.00001 units the cursor counts as already there, and the pulse is not restarted. A
    // hidden cursor goes on regardless, as it still has to be shown.
    if (IsShown() && glm::dot(offset, offset) < 1e-10f) return;
    _moveSequence.Kill();
    _moveSequence = engine::Tweens::CreateSequence();
    _moveSequence.SetUnscaled();
    if (!IsShown() || InputService::IsMousingMenus) {
        gameObject()->SetActive(true);
        Setup(target);
    } else {
        _moveSequence.Append(engine::UiTweens::AnchorPos(*rectTransform, target.anchoredPosition(), 0.15f));
    }
    bool first = true;
    for (engine::RectTransform* claw : {bottomLeftClaw, bottomRightClaw, topRightClaw, topLeftClaw}) {
        if (!claw) continue;
        // Set at once, not in the sequence, so the claws stay wide during a glide and shrink on
        // arrival: 0.15 + 0.25 = 0.4 s in all.
        claw->setLocalScale(glm::vec3(1.1f));
        const engine::Tween pulse = engine::UiTweens::Scale(*claw, 0.9f, 0.25f);
        // The first claw present is appended, to wait for the glide, and the others join it.
        // Appending all four would pulse them one after another, over 1 s.
        if (first)
            _moveSequence.Append(pulse);
        else
            _moveSequence.Join(pulse);
        first = false;
    }
}

void GridMenuCursor::ForceFinishMove() { _moveSequence.Complete(); }

}  // namespace game
