#pragma once
// NPCFollowUnit: a character that follows the detective. Whenever it falls more than 4.5 units
// behind it walks after the detective, aiming for the spot 2 units from the detective on its own
// side, and its talk volume is off while it walks; 0.66 s of real time after it stops, the talk
// volume comes back if interactions are on and the detective has nothing queued. Standing, it
// faces the detective. It neither follows nor turns during a conversation or a scripted sequence.
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/Gameplay/Units/NPCUnit.h"

namespace game {

class CustomPather;

class NPCFollowUnit : public NPCUnit {
public:
    static constexpr float kFollowDistance = 4.5f;
    static constexpr float kFollowSpotDistance = 2.0f;

    CustomPather* pather = nullptr;
    /// The object carrying the follower's talk volume.
    engine::GameObject* InteractCollider = nullptr;

    static void Describe(engine::Fields<NPCFollowUnit>& f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    float GetDistanceFromPlayer() const;
    void SetFollowPosition();
    void SetInteractOn();

private:
    void Follow();
    void TurnInteractOnIfStill() const;

    engine::Tween _interactTween;
};

}  // namespace game
