/*
 * Builds a grid, indexes its buttons by cell, and fades the menu through one shared sequence
 * handle.
 */
#include "game/InputSystemPlus/Examples/ScrollGridExample.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ScrollGridExample)

void ScrollGridExample::Start() {
    PreSetupGrid(gridCount);
    _slots.clear();
    ForEachButton([this](BaseButton& button, glm::ivec2 cell) { _slots[{cell.x, cell.y}] = &button; });
    PostSetupGrid();
}

// Uses find because operator[] would insert a null slot for an unknown cell.
BaseButton* ScrollGridExample::SlotAt(glm::ivec2 cell) const {
    const auto found = _slots.find({cell.x, cell.y});
    return found == _slots.end() ? nullptr : found->second;
}

void ScrollGridExample::TurnOn() {
    BaseScrollGridMenu::TurnOn();
    if (!canvasGroup) return;
    // Ends a running fade-out, whose completion would otherwise deactivate the menu just turned
    // on.
    _fade.Kill();
    canvasGroup->setAlpha(0.0f);
    _fade = engine::Tweens::CreateSequence();
    // Full opacity comes 0.3 + 0.25 = 0.55 s after the call.
    _fade.SetUnscaled().SetLink(this).AppendInterval(0.3f).Append(engine::UiTweens::Fade(*canvasGroup, 1.0f, 0.25f));
}

void ScrollGridExample::TurnOff() {
    if (!canvasGroup) return BaseScrollGridMenu::TurnOff();
    // Input stops at once, while the object stays active until the 0.15 s fade completes.
    DisableInput();
    _fade.Kill();
    _fade = engine::Tweens::CreateSequence();
    _fade.SetUnscaled().SetLink(this).Append(engine::UiTweens::Fade(*canvasGroup, 0.0f, 0.15f)).OnComplete([this] {
        if (baseObject) baseObject->SetActive(false);
    });
}

}  // namespace game
