/*
 * Animates the door as a two-step sequence and keeps it in one member, so that entering, leaving
 * or disabling can stop the movement in progress.
 */
#include "game/Triggers/OnEnterTriggers/OnEnterBusDoor.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/Audio/AudioService.h"

namespace game {
namespace {

constexpr float kOpenOutZ = 1.05f;
constexpr float kOpenUpY = 1.5f;
constexpr float kClosedDownY = 0.846f;
constexpr float kClosedInZ = 0.984f;
constexpr float kSlideTime = 0.1f;
constexpr float kLiftTime = 0.3f;

}  // namespace

CASEBOOK_REGISTER_COMPONENT(OnEnterBusDoor)

bool OnEnterBusDoor::OnEnter() {
    // Stops a closing movement still under way, which would otherwise pull the same door against
    // this one.
    _openSequence.Kill();
    if (door) {
        _openSequence = engine::Tweens::CreateSequence();
        _openSequence.SetLink(gameObject());
        // Appended steps run one after another: 0.1 s out, then 0.3 s up.
        _openSequence.Append(engine::Tweens::MoveLocalZ(*door, kOpenOutZ, kSlideTime));
        _openSequence.Append(engine::Tweens::MoveLocalY(*door, kOpenUpY, kLiftTime));
    }
    AudioService::PlaySound("audio_door_bus_open");
    return OnEnterTrigger::OnEnter();
}

void OnEnterBusDoor::OnExit() {
    _openSequence.Kill();
    if (door) {
        _openSequence = engine::Tweens::CreateSequence();
        _openSequence.SetLink(gameObject());
        // The reverse order of opening: the door comes down before it slides in.
        _openSequence.Append(engine::Tweens::MoveLocalY(*door, kClosedDownY, kLiftTime));
        _openSequence.Append(engine::Tweens::MoveLocalZ(*door, kClosedInZ, kSlideTime));
    }
    AudioService::PlaySound("audio_door_bus_close");
    OnEnterTrigger::OnExit();
}

}  // namespace game
