/*
 * Plays the authored topple of a pushed unit. PushAnimation sounds the fall and builds a sequence
 * in _pushSequence; its completion calls KnockLoose, which hands the listed bodies to physics and
 * may raise the static OnPushedOver. A new push replaces the running sequence, and OnDisable
 * completes one that is still active before the base class shuts down.
 */
#include "game/Gameplay/Units/ScriptedPushUnit.h"

#include "engine/core/RunStatics.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/Audio/AudioService.h"
#include "game/InstanceAreas/InstanceArea.h"
#include "game/InstanceAreas/InstanceService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ScriptedPushUnit)

engine::Event<> ScriptedPushUnit::OnPushedOver;

// The event is static, so without this its listeners would carry over from one run into the next.
CASEBOOK_RESET_EACH_RUN([] { ScriptedPushUnit::OnPushedOver.Clear(); })

namespace {

constexpr float kFallSeconds = 0.3f;

bool InApartment() {
    return InstanceService::CurrentInstance && InstanceService::CurrentInstance->assetName() == "DuckApartment";
}

}  // namespace

void ScriptedPushUnit::Describe(engine::Fields<ScriptedPushUnit>& f) {
    f.Inherit<PushableUnit>();
    f("endPosition", &ScriptedPushUnit::endPosition);
    f("endRotation", &ScriptedPushUnit::endRotation);
    f("rigidbodiesOnComplete", &ScriptedPushUnit::rigidbodiesOnComplete);
    f("isBin", &ScriptedPushUnit::isBin);
    f("outsideBin", &ScriptedPushUnit::outsideBin);
}

void ScriptedPushUnit::PushAnimation() {
    AudioService::PlaySound(isBin ? "audio_bin_fall" : "audio_penholder_fall");
    // Ends the sequence of an earlier push first, so that two falls do not drive the same
    // transform together.
    _pushSequence.Kill();
    _pushSequence = engine::Tweens::CreateSequence();
    _pushSequence.Append(engine::Tweens::MoveLocal(*transform(), endPosition, kFallSeconds).SetEase(engine::Ease::InSine))
        .Join(engine::Tweens::RotateLocal(*transform(), endRotation, kFallSeconds).SetEase(engine::Ease::InSine))
        .SetLink(this)
        .OnComplete([this] { KnockLoose(); });
}

void ScriptedPushUnit::KnockLoose() {
    const float force = outsideBin ? 100.0f : 1.0f;
    const float radius = outsideBin ? 100.0f : 1.0f;
    for (engine::Rigidbody* body : rigidbodiesOnComplete) {
        if (!body) continue;
        // A kinematic body ignores forces, so this must come before the explosion.
        body->setIsKinematic(false);
        body->AddExplosionForce(force, body->transform()->position(), radius);
    }
    if (isBin && !InApartment()) OnPushedOver.Invoke();
}

void ScriptedPushUnit::OnDisable() {
    if (_pushSequence.IsActive()) _pushSequence.Complete();
    PushableUnit::OnDisable();
}

}  // namespace game
