/*
 * Turns a press on a dot into an action or a walk of the detective. OnPointerDown picks a walk
 * point and CheckInteract branches on extraAction. For an action on arrival the button listens to
 * the player's path events, and whichever comes first, finish or cancel, detaches both handlers.
 * PressedButtonThisInput is shared by all buttons, so a press on one marks the touch as used for
 * the whole game.
 */
#include "game/Interaction/InteractDotButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Gameplay/Units/CustomPather.h"
#include "game/Gameplay/Units/NPCUnit.h"
#include "game/Gameplay/Units/PlayerUnit.h"

namespace game {
namespace {

// At 60 frames a second this gives 3 × 16.7 ms, about 50 ms.
constexpr float kPressedFrames = 3.0f;

}  // namespace

CASEBOOK_REGISTER_COMPONENT(InteractDotButton)

bool InteractDotButton::PressedButtonThisInput = false;

CASEBOOK_RESET_EACH_RUN([] { InteractDotButton::PressedButtonThisInput = false; })

void InteractDotButton::Describe(engine::Fields<InteractDotButton>& f) {
    f("interactType", &InteractDotButton::interactType);
    f("extraAction", &InteractDotButton::extraAction);
    f("npc", &InteractDotButton::npc);
    f("promptCanvasGroup", &InteractDotButton::promptCanvasGroup);
}

void InteractDotButton::Start() {
    if (promptCanvasGroup) promptCanvasGroup->gameObject()->SetActive(false);
}

void InteractDotButton::OnEnable() {
    GameplayInput::OnEnable();
    EnableInput();
}

void InteractDotButton::OnDisable() {
    GameplayInput::OnDisable();
    DisableInput();
    // Drops an action still waiting for arrival, so the player's events don't call a disabled
    // button.
    DetachPathHandlers();
}

void InteractDotButton::Mouse0Up() { PressedButtonThisInput = false; }

void InteractDotButton::OnPointerDown(const engine::PointerEventData&) {
    IsMouseEntered = false;
    // A zero vector stands for "no walk point", and CheckInteract replaces it with the dot's own
    // position. A real point exactly at the origin would therefore be taken as none.
    const glm::vec3 walkPoint = npc && npc->PlayerWalkPosition ? npc->PlayerWalkPosition->position() : glm::vec3(0.0f);
    CheckInteract(walkPoint);
}

void InteractDotButton::OnPointerEnter(const engine::PointerEventData&) { IsMouseEntered = true; }

void InteractDotButton::OnPointerExit(const engine::PointerEventData&) { IsMouseEntered = false; }

void InteractDotButton::DetachPathHandlers() {
    PlayerUnit* player = PlayerUnit::Instance.get();
    if (!player) return;
    player->OnFinishPath.Remove(this, &InteractDotButton::OnFinishPath);
    player->OnCancelPath.Remove(this, &InteractDotButton::OnCancelPath);
}

void InteractDotButton::CheckInteract(glm::vec3 walkPosition) {
    PressedButtonThisInput = true;
    // A second press before arrival would otherwise add the handlers twice and leave the first
    // press's action pending.
    DetachPathHandlers();
    if (walkPosition == glm::vec3(0.0f)) walkPosition = transform()->position();
    PlayerUnit* player = PlayerUnit::Instance.get();
    if (player && extraAction == 2) {
        player->StopPath();
        if (player->pather) player->pather->FindAndStartPath(transform()->position(), MovingUnit::FacingDirection::None);
        // Added after the old path is stopped and the new one requested, so a cancel raised by
        // ending the old walk can't drop this press's action.
        player->OnFinishPath.Add(this, &InteractDotButton::OnFinishPath);
        player->OnCancelPath.Add(this, &InteractDotButton::OnCancelPath);
    } else if (player && extraAction == 1) {
        if (player->pather) player->pather->FindAndStartPath(walkPosition, MovingUnit::FacingDirection::None);
    } else if (player && extraAction == 0) {
        player->TryInteractWithObject(interactType);
    }
    // Without this, the timer of an earlier press could clear the flag too soon for a quick second
    // one. The wait is estimated from the current frame's length and unscaled, so it also runs out
    // while game time stands still.
    _interactTween.Kill();
    _interactTween = engine::Tweens::DelayedCall(
        kPressedFrames * engine::Time::unscaledDeltaTime(), [] { PressedButtonThisInput = false; },
        engine::TweenTime::Unscaled);
}

void InteractDotButton::OnFinishPath() {
    // Detaching comes first, so a walk started by the interaction itself can't trigger the action
    // again when it ends.
    DetachPathHandlers();
    if (PlayerUnit::Instance) PlayerUnit::Instance->TryInteractWithObject(interactType);
}

void InteractDotButton::OnCancelPath() { DetachPathHandlers(); }

}  // namespace game
