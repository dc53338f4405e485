#pragma once
// FollowMousePos: the marker of the finger on the ground, which turns taps and holds into walks.
// A tap sends the detective to the marker two real frames after the press, unless the touch
// went to a prompt dot, hit a character, a door or an interactable's click collider (those walk
// the detective through their own small dot), or the detective cannot walk now (a menu, a
// scripted sequence or a conversation, disabled movement, a quack). A hold of 0.5 s or more
// re-paths toward the finger every 0.3 s, and lifting the finger stops that walk.
#include <glm/glm.hpp>

#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/InputSystemPlus/Base/GameplayInput.h"

namespace game {

class CustomPather;

class FollowMousePos : public GameplayInput {
public:
    CustomPather* pather = nullptr;

    static void Describe(engine::Fields<FollowMousePos>& f);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateMouse0Down() override;

    /// Whether the touch point lands on a character, a door or a click collider; if so, that
    /// object's small dot is pressed.
    bool CheckToHitInteractObject() const;
    bool movedViaHold() const { return _movedViaHold; }

private:
    void MoveMarkerToFinger();
    void Check();
    bool CanWalkNow() const;
    void StepHold();

    engine::Tween _checkTween;
    bool _movedViaHold = false;
    float _holdTime = 0.0f;
    float _holdMax = 0.5f;
    float _holdPathTime = 0.0f;
    float _holdPathMax = 0.3f;
};

}  // namespace game
