/*
 * Kicks arrive through OnPush and sound only when _canSound is set; each one clears it, and Update
 * sets it again after the waiting time. Trigger volumes keep the water and leaves flags of a
 * bottle current, and Surface turns those flags or the floor below into the sound's parameter.
 * Save and Load carry the local position and rotation through the shared registry, and Load also
 * decides whether physics takes the prop over.
 */
#include "game/Gameplay/Units/PushableUnit.h"

#include "engine/core/GameObject.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Audio/AudioService.h"
#include "game/Gameplay/Units/MovingUnit.h"
#include "game/Triggers/OnEnterTriggers/OnEnterLeafPile.h"
#include "game/Triggers/OnEnterTriggers/OnEnterWater.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PushableUnit)

SavableRegistry<PushableUnitData> PushableUnit::pushableObjs;

CASEBOOK_RESET_EACH_RUN([] { PushableUnit::pushableObjs.Clear(); })

namespace {

constexpr float kSamePositionSquared = 1e-10f;

// The input is already squared, so the step lies at a speed of 5: a speed of 4.9 gives 24.01 and a
// force of 0.
float KickForce(float squaredSpeed) { return squaredSpeed >= PushableUnit::kHardKickSquared ? 1.0f : 0.0f; }

}  // namespace

void PushableUnit::Describe(engine::Fields<PushableUnit>& f) {
    f.Inherit<BaseUnit>();
    f("rb", &PushableUnit::rb);
    f("kickSound", &PushableUnit::kickSound);
    f("isBottle", &PushableUnit::isBottle);
    f("noFallOver", &PushableUnit::noFallOver);
}

void PushableUnit::Awake() { pushableObjs.Register(*this, *this); }

// A bottle is taken to lie on its side from the start, so every kick also sounds it hitting the
// ground; only a bottle that never falls over is kicked silently.
void PushableUnit::Start() {
    if (!rb) rb = GetComponent<engine::Rigidbody>();
    if (isBottle && !noFallOver) _fallenOver = true;
}

void PushableUnit::OnDestroy() { pushableObjs.Unregister(*this); }

// Load uses this lookup because it may run before Start has filled rb.
engine::Rigidbody* PushableUnit::Body() {
    if (!rb) rb = GetComponent<engine::Rigidbody>();
    return rb;
}

void PushableUnit::Update() {
    if (_canSound) return;
    _soundCapacitor += engine::Time::deltaTime();
    if (_soundCapacitor < _soundMax) return;
    _soundCapacitor = 0.0f;
    _canSound = true;
}

// Water is tested first, so a bottle in both water and leaves reports the puddle.
int PushableUnit::Surface() const {
    if (InWater) return kPuddleSurface;
    if (InLeaves) return kLeavesSurface;
    return MovingUnit::GetFloorType(*transform());
}

void PushableUnit::PlayBottleHitSurface() {
    const AudioClipHandle hit = AudioService::PlaySound("audio_bottle_hit_surface");
    if (!hit) return;
    // The force of this sound comes from the bottle's own velocity, while the kick sound uses the
    // squared speed passed to OnPush. A missing body counts as standing still.
    const glm::vec3 velocity = rb ? rb->velocity() : glm::vec3(0.0f);
    hit.SetParameter("KickForce", KickForce(glm::dot(velocity, velocity)));
    hit.SetParameter("Surface", static_cast<float>(Surface()));
}

void PushableUnit::OnPush(float sqrdVelocity) {
    if (!_canSound) return;
    const AudioClipHandle kick = AudioService::PlaySound(kickSound);
    if (isBottle && kick) kick.SetParameter("KickForce", KickForce(sqrdVelocity));
    if (isBottle && !noFallOver && _fallenOver) {
        PlayBottleHitSurface();
        if (InWater) AudioService::PlaySound("audio_bottle_water_splatter");
    }
    // The wait starts even if no sound handle came back, so a failed sound is not retried on every
    // touch.
    _canSound = false;
}

void PushableUnit::OnTriggerEnter(engine::Collider& other) {
    if (!isBottle) return;
    if (other.GetComponent<OnEnterLeafPile>()) InLeaves = true;
    if (other.GetComponent<OnEnterWater>()) {
        InWater = true;
        // The splash on entering water does not look at _canSound, so it can sound during the wait
        // after a kick.
        AudioService::PlaySound("audio_bottle_water_splatter");
    }
}

void PushableUnit::OnTriggerExit(engine::Collider& other) {
    if (!isBottle) return;
    if (other.GetComponent<OnEnterLeafPile>()) InLeaves = false;
    if (other.GetComponent<OnEnterWater>()) InWater = false;
}

PushableUnitData PushableUnit::Save() {
    return PushableUnitData(transform()->localPosition(), transform()->localEulerAngles());
}

void PushableUnit::Load(const PushableUnitData& data) {
    const glm::vec3 offset = data.Position - transform()->localPosition();
    // The comparison must come before the position is written, or the offset would be zero and a
    // moved prop would stay kinematic. Differences below 0.00001 units count as the same place.
    if (glm::dot(offset, offset) >= kSamePositionSquared)
        if (engine::Rigidbody* body = Body()) body->setIsKinematic(false);
    transform()->setLocalPosition(data.Position);
    transform()->setLocalEulerAngles(data.Rotation);
    // A rotation other than exactly zero marks the prop as fallen, but a false flag is never
    // written here, so what Start set for a bottle stays.
    if (transform()->localEulerAngles() != glm::vec3(0.0f)) _fallenOver = true;
}

}  // namespace game
