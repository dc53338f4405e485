/*
 * Decides when a swinging object makes a sound. Update advances two cooldowns and then lets Squeal
 * test tilt and spin, while pushes and collisions arrive as callbacks between updates. OnPush and
 * OnCollisionEnter draw on the same _sound cooldown, so a push sound can silence a stop sound that
 * follows within 0.65 s, and the reverse. Collisions also set _touchingNPC, which holds the squeal
 * back.
 */
#include "game/Gameplay/Units/SwingableUnit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "game/Audio/AudioService.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SwingableUnit)

namespace {

bool IsWalker(const engine::Collision& collision) {
    return collision.gameObject && (collision.gameObject->CompareTag(OnEnterTrigger::kPlayerTag) ||
                                    collision.gameObject->CompareTag(OnEnterTrigger::kFollowerTag));
}

}  // namespace

void SwingableUnit::Describe(engine::Fields<SwingableUnit>& f) {
    f("rb", &SwingableUnit::rb);
    f("swingSound", &SwingableUnit::swingSound);
    f("squealSound", &SwingableUnit::squealSound);
    f("hammock", &SwingableUnit::hammock);
}

// Time gathers only while the cooldown is spent. On reaching max the counter returns to zero and
// drops any excess, so a long frame earns no credit towards the next wait.
void SwingableUnit::Cooldown::Run(float dt) {
    if (ready) return;
    capacitor += dt;
    if (capacitor < max) return;
    capacitor = 0.0f;
    ready = true;
}

bool SwingableUnit::Cooldown::Use() {
    if (!ready) return false;
    ready = false;
    return true;
}

void SwingableUnit::Start() {
    if (!rb) rb = GetComponent<engine::Rigidbody>();
}

float SwingableUnit::SwingAngle() const {
    const glm::vec3 euler = transform()->localEulerAngles();
    return hammock ? euler.z : euler.x;
}

void SwingableUnit::Update() {
    const float dt = engine::Time::deltaTime();
    _sound.Run(dt);
    _squeal.Run(dt);
    Squeal();
}

void SwingableUnit::Squeal() {
    const float angle = SwingAngle();
    // Angles run from 0 to 360, so a backward tilt of 20 degrees reads as 340 and is turned away
    // here. With the next test, only tilts above 30 and up to 180 can squeal.
    if (angle > 180.0f || _touchingNPC || !_squeal.ready) return;
    if (angle <= kSquealAngle || !rb) return;
    const glm::vec3 spin = rb->angularVelocity();
    // Compares squared lengths to avoid a square root; 0.1 squared means a spin of about 0.32.
    if (glm::dot(spin, spin) >= kStillSquared) return;
    AudioService::PlaySound(squealSound);
    _squeal.Use();
}

void SwingableUnit::OnPush(float /*sqrdVelocity*/) {
    // _sound begins not ready, so a push in the first 0.65 s makes no sound.
    if (_sound.Use()) AudioService::PlaySound(swingSound);
}

void SwingableUnit::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsWalker(collision)) return;
    _touchingNPC = true;
    if (_sound.Use()) AudioService::PlaySound("audio_velt2_swing_stop");
}

void SwingableUnit::OnCollisionExit(const engine::Collision& collision) {
    if (IsWalker(collision)) _touchingNPC = false;
}

}  // namespace game
