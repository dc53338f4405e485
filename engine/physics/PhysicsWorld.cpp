/*
 * Keeps a Bullet world in step with the engine's colliders, rigidbodies and hinge joints, moves
 * characters through it and answers queries. An enabled collider owns its ColliderBody, while
 * colliders_, joints_ and the Bullet world hold plain pointers, so removal must come before the
 * collider dies. A fixed step runs in a set order: transforms go into Bullet, waiting joints are
 * built, the simulation runs, poses come back, and contacts are compared with pairs_ from the step
 * before. Characters are not moved by that simulation: Move sweeps their capsule against the same
 * world and writes the transform itself.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <iterator>

#include <glm/gtx/quaternion.hpp>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletBody.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Members are built from top to bottom and destroyed in reverse. The world takes pointers to the
// four above it, so they must come first; the constraints come last and so go before the world.
struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::pair<HingeJoint*, std::unique_ptr<btHingeConstraint>>> constraints;
};

// Two touching colliders, remembered from one step to the next. ReportContacts puts the lower
// instance id in idA, so a touch has one key whichever way round Bullet lists it. Comparison uses
// the ids alone, so an entry can still be sorted and matched after one of its colliders is gone.
struct PhysicsWorld::Pair {
    std::uint64_t idA = 0;
    std::uint64_t idB = 0;
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;
    bool operator<(const Pair& other) const { return idA != other.idA ? idA < other.idA : idB < other.idB; }
    bool SameAs(const Pair& other) const { return idA == other.idA && idB == other.idB; }
};

namespace {

constexpr int kSlideIterations = 4;
constexpr int kPenetrationIterations = 4;

// Relies on the user pointer that AddCollider sets on the Bullet object.
Collider* ColliderOf(const btCollisionObject* object) {
    return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

// The shared filter of rays and overlaps. A collider on layer 3 has the bit 8, so a mask of 12
// accepts it and a mask of 4 does not; a layer outside 0 to 31 has no bit and is refused by any
// mask.
bool Accepts(const btCollisionObject* object, LayerMask mask, QueryTriggerInteraction triggers) {
    const Collider* collider = ColliderOf(object);
    if (!collider) return false;
    if ((Physics::LayerBit(collider->gameObject()->layer()) & mask) == 0) return false;
    return !(collider->isTrigger && triggers == QueryTriggerInteraction::Ignore);
}

// A mirrored (negative) scale counts by its size alone, so half extents and radii do not turn
// negative.
glm::vec3 WorldScale(const Transform& transform) { return glm::abs(transform.lossyScale()); }

// Builds the Bullet shape with the object's scale already in it, which is why a later change of
// scale needs the collider rebuilt. The bounds of 0.001 keep a zero size from giving a degenerate
// shape.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape, const glm::vec3& scale, ColliderBody& body) {
    switch (shape.kind) {
    case ColliderShapeKind::Box:
        // btBoxShape takes half extents: size 2 under scale 3 gives 2 * 3 * 0.5 = 3 on that axis.
        return std::make_unique<btBoxShape>(ToBullet(glm::max(shape.size * scale * 0.5f, glm::vec3(0.001f))));
    case ColliderShapeKind::Sphere:
        // A Bullet sphere cannot be stretched, so the largest scale decides: radius 0.5 under
        // scale (1, 2, 1) becomes 1.
        return std::make_unique<btSphereShape>(std::max(0.001f, shape.radius * std::max({scale.x, scale.y, scale.z})));
    case ColliderShapeKind::Capsule: {
        const float radius = std::max(0.001f, shape.radius * std::max(scale.x, scale.z));
        // btCapsuleShape wants the straight part without its caps: height 2 and radius 0.5 at
        // scale 1 leave 1. Height 0.8 would leave -0.2, which is held at 0 and gives a sphere.
        const float cylinder = std::max(0.0f, shape.height * scale.y - 2.0f * radius);
        return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
    case ColliderShapeKind::Mesh: {
        // The triangle shape only refers to this mesh, so the body keeps it alive; ColliderBody
        // declares it before the shape and therefore destroys it after.
        body.mesh = std::make_unique<btTriangleMesh>();
        const auto& v = *shape.vertices;
        const auto& t = *shape.triangles;
        for (std::size_t i = 0; i + 2 < t.size(); i += 3)
            body.mesh->addTriangle(ToBullet(v[static_cast<std::size_t>(t[i])] * scale),
                                   ToBullet(v[static_cast<std::size_t>(t[i + 1])] * scale),
                                   ToBullet(v[static_cast<std::size_t>(t[i + 2])] * scale));
        return std::make_unique<btBvhTriangleMeshShape>(body.mesh.get(), true);
    }
    }
    return nullptr;
}

// Bullet's origin is the shape's centre, not the transform's position. With position (5, 0, 0) and
// offset (0, 1, 0) the object sits at (5, 1, 0); a quarter turn about z swings the offset to (-1,
// 0, 0) and the object to (4, 0, 0).
btTransform BodyPose(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& offset) {
    return btTransform(ToBullet(rotation), ToBullet(position + rotation * offset));
}

/// The filter groups keep static shapes from being paired with each other, and triggers with
/// triggers, so the broadphase never tests what can never be reported.
void GroupsFor(const Collider& collider, const ColliderBody& body, int& group, int& mask) {
    using P = btBroadphaseProxy;
    // Bullet pairs two objects only when each one's mask holds the other's group. Characters
    // therefore meet just triggers during the step; walls and bodies stop them in the sweeps of
    // CharacterMove, whose callbacks replace this group test.
    if (body.isCharacter) {
        group = P::CharacterFilter;
        mask = P::SensorTrigger;
    } else if (collider.isTrigger) {
        // A trigger hears characters and bodies; a static one never pairs with static shapes.
        group = P::SensorTrigger;
        // AllFilter has every bit set, so each XOR clears one. A trigger that rides on a rigidbody
        // keeps the static bit and can report the static shapes it passes through.
        mask = P::AllFilter ^ P::SensorTrigger ^ (body.rigidbody ? 0 : P::StaticFilter);
    } else if (body.isDynamic()) {
        group = P::DefaultFilter;
        mask = P::AllFilter;
    } else if (body.rigidbody) {
        // A kinematic body pairs with dynamic bodies and triggers only; touching a static shape, a
        // character or another kinematic body gives no report in ReportContacts.
        group = P::KinematicFilter;
        mask = P::DefaultFilter | P::SensorTrigger;
    } else {
        group = P::StaticFilter;
        mask = P::AllFilter ^ P::StaticFilter;
    }
}

// A dynamic body answers with its speed from before the step, as the solver has already changed
// the current one when contacts are reported. A character answers with the velocity of its last
// Move, a kinematic body with Bullet's own value, and a static shape or one out of the world with
// zero.
glm::vec3 VelocityOf(const Collider* collider) {
    if (!collider || !collider->body()) return glm::vec3(0.0f);
    if (const auto* controller = dynamic_cast<const CharacterController*>(collider)) return controller->velocity();
    if (collider->body()->isDynamic()) return collider->body()->velocityBeforeStep;
    if (const btRigidBody* rigid = collider->body()->rigid()) return ToGlm(rigid->getLinearVelocity());
    return glm::vec3(0.0f);
}

// Calls the listeners on one object in two passes. The list is taken first, because a call may add
// or remove components and upset a loop over components(). Before each call the listener is
// checked again, since an earlier one may have destroyed or disabled it.
template <class Listener, class Call>
void Notify(GameObject* object, Call call) {
    if (!object) return;
    std::vector<Ref<Behaviour>> listeners;
    for (const auto& component : object->components())
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()); behaviour && dynamic_cast<Listener*>(behaviour))
            listeners.emplace_back(behaviour);
    for (const Ref<Behaviour>& listener : listeners)
        if (listener && listener->IsActiveAndEnabled()) call(*dynamic_cast<Listener*>(listener.get()));
}

// `ignore_` keeps a character's own capsule out of its ground probe. The filter runs before the
// exact shape test, so a refused collider cannot hide one behind it.
struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, LayerMask mask, QueryTriggerInteraction triggers,
                const btCollisionObject* ignore = nullptr)
        : ClosestRayResultCallback(from, to), mask_(mask), triggers_(triggers), ignore_(ignore) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != ignore_ && Accepts(object, mask_, triggers_);
    }
    LayerMask mask_;
    QueryTriggerInteraction triggers_;
    const btCollisionObject* ignore_;
};

/// What lies straight below `from` within `length`, not counting `self` or any trigger.
std::optional<RaycastHit> GroundBelow(const btCollisionWorld& world, const glm::vec3& from, float length,
                                      const btCollisionObject* self) {
    const btVector3 start = ToBullet(from);
    const btVector3 end = ToBullet(from - glm::vec3(0.0f, length, 0.0f));
    RayCallback callback(start, end, Physics::kAllLayers, QueryTriggerInteraction::Ignore, self);
    world.rayTest(start, end, callback);
    if (!callback.hasHit()) return std::nullopt;
    RaycastHit hit;
    hit.point = ToGlm(callback.m_hitPointWorld);
    hit.normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
    hit.distance = callback.m_closestHitFraction * length;
    hit.collider = ColliderOf(callback.m_collisionObject);
    return hit;
}

// Gathers the colliders that touch the probe. Bullet calls back once per contact point, so one
// collider may come up several times and is added only the first time.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject* probe, LayerMask mask, QueryTriggerInteraction triggers)
        : probe_(probe), mask_(mask), triggers_(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask_, triggers_);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // A positive distance is a gap; contact counts from zero downward, as in ReportContacts.
        if (point.getDistance() > 0.0f) return 0;
        const btCollisionObject* other = a->getCollisionObject() == probe_ ? b->getCollisionObject() : a->getCollisionObject();
        if (Collider* collider = ColliderOf(other); collider && std::find(found.begin(), found.end(), collider) == found.end())
            found.push_back(collider);
        return 0;
    }
    const btCollisionObject* probe_;
    LayerMask mask_;
    QueryTriggerInteraction triggers_;
    std::vector<Collider*> found;
};

/// The deepest push that takes a character's capsule out of what it is sunk into.
struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
    explicit PenetrationCallback(const btCollisionObject* self) : self_(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Collider* collider = ColliderOf(object);
        return object != self_ && collider && !collider->isTrigger;
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // The distance is negative when the capsule is sunk in: -0.1 means a depth of 0.1. Only a
        // point deeper than the best so far replaces the push.
        const float depth = -point.getDistance();
        if (depth <= deepest) return 0;
        deepest = depth;
        // Bullet's normal points from B towards A, so it leads the capsule out as it is when the
        // capsule is A, and has to be turned round when it is B.
        const btVector3 normal = a->getCollisionObject() == self_ ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        push = ToGlm(normal) * depth;
        return 0;
    }
    const btCollisionObject* self_;
    float deepest = 0.0f;
    glm::vec3 push{0.0f};
};

// Finds the first solid surface on a capsule's sweep. The capsule itself is left out, because it
// sits at the start of its own path, and triggers do not block.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btCollisionObject* self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self_(self), direction_((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Collider* collider = ColliderOf(object);
        return object != self_ && collider && !collider->isTrigger;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // A surface the capsule is leaving does not hold it back.
        if (normal.dot(direction_) >= 0.0f) return 1.0f;
        return ClosestConvexResultCallback::addSingleResult(result, true);
    }
    const btCollisionObject* self_;
    btVector3 direction_;
};

struct SweepHit {
    float distance = 0.0f;  // how far the capsule may go before touching
    glm::vec3 normal{0.0f};
    glm::vec3 point{0.0f};
    Collider* collider = nullptr;
};

/// One leg of a character's move: where the capsule can go from `from` toward `to`.
std::optional<SweepHit> Sweep(const btCollisionWorld& world, const btConvexShape& shape, const btCollisionObject* self,
                              const glm::vec3& from, const glm::vec3& to) {
    const float length = glm::length(to - from);
    if (length < 1e-6f) return std::nullopt;
    const btTransform start(btQuaternion::getIdentity(), ToBullet(from));
    const btTransform end(btQuaternion::getIdentity(), ToBullet(to));
    SweepCallback callback(self, start.getOrigin(), end.getOrigin());
    world.convexSweepTest(&shape, start, end, callback);
    if (!callback.hasHit()) return std::nullopt;
    // The fraction of the path becomes a distance: 0.25 of a leg of 2 units is 0.5. The skin is
    // not taken off yet; Advance does that.
    return SweepHit{callback.m_closestHitFraction * length, ToGlm(callback.m_hitNormalWorld),
                    ToGlm(callback.m_hitPointWorld), ColliderOf(callback.m_hitCollisionObject)};
}

/// The collide-and-slide mover of one CharacterController::Move.
class CharacterMove {
public:
    // The cast to a convex shape holds because CharacterController::shape() gives a capsule. The
    // slope limit becomes a cosine so that it can be compared with a normal's y: 45 degrees gives
    // about 0.707.
    CharacterMove(const btCollisionWorld& world, CharacterController& controller, ColliderBody& body)
        : world_(world), controller_(controller), body_(body),
          shape_(*static_cast<const btConvexShape*>(body.shape.get())),
          walkableCos_(std::cos(glm::radians(std::clamp(controller.slopeLimit, 0.0f, 90.0f)))),
          skin_(std::max(0.0f, controller.skinWidth)) {}

    // Frees the capsule, then tries the move with a step-up and, if that ends where it may not
    // stand, once more without. The step-up needs a last Move that touched ground and some
    // horizontal motion in this one, so a character in mid-air cannot climb ledges with it.
    glm::vec3 Run(glm::vec3 centre, const glm::vec3& motion, bool wasGrounded) {
        centre = Depenetrate(centre);
        const glm::vec3 start = centre;
        const glm::vec3 horizontal(motion.x, 0.0f, motion.z);
        const bool stepping = wasGrounded && glm::length(horizontal) > 1e-6f;
        glm::vec3 end = Attempt(start, horizontal, motion.y, stepping ? controller_.stepOffset : 0.0f);
        if (stepping && (ClimbedTooSteep(start, end) || StoodOnTooHigh(start))) {
            // The step-up carried the capsule onto a slope it may not walk: walk again without
            // it, so the slope stops it like a wall.
            hits_.clear();
            // The abandoned attempt must leave no trace: a flag or ground height kept from it
            // would pass for a result of the second one.
            flags_ = CollisionNone;
            groundHeight_.reset();
            end = Attempt(start, horizontal, motion.y, 0.0f);
        }
        return end;
    }

    CollisionFlags flags() const { return static_cast<CollisionFlags>(flags_); }
    const std::vector<ControllerColliderHit>& hits() const { return hits_; }

private:
    // At a limit of 45 degrees, a 30 degree slope has a normal with y 0.866 and passes, while a 60
    // degree one has 0.5 and fails. The small margin lets a slope of exactly the limit pass
    // despite rounding.
    bool Walkable(const glm::vec3& normal) const { return normal.y >= walkableCos_ - 1e-4f; }

    // Pushes the capsule out of what it overlaps, taking the deepest contact and testing again,
    // because one push may end another overlap or cause a new one. Sunk 0.1 into a floor and 0.03
    // into a wall, it needs two pushes and stops on the third pass.
    glm::vec3 Depenetrate(glm::vec3 centre) {
        btCollisionObject& self = *body_.object;
        for (int i = 0; i < kPenetrationIterations; ++i) {
            // The contact test reads the pose from the object itself, so each trial centre is
            // written there; PhysicsWorld::Move puts in the final pose afterwards.
            self.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(centre)));
            PenetrationCallback callback(&self);
            const_cast<btCollisionWorld&>(world_).contactTest(&self, callback);
            if (callback.deepest <= 1e-4f) break;
            centre += callback.push;
        }
        return centre;
    }

    // Moves in three legs: up, sideways, down. With a step of 0.3 and a vertical motion of -0.1
    // the capsule rises 0.3, slides, then goes down by up to 0.4, ending sooner where ground holds
    // it.
    glm::vec3 Attempt(glm::vec3 centre, const glm::vec3& horizontal, float vertical, float stepUp) {
        const float rise = stepUp + std::max(vertical, 0.0f);
        // Only a rise that the caller asked for may report a ceiling; one met during the step-up
        // alone leaves CollisionAbove unset.
        const float risen = MoveStraight(centre, glm::vec3(0.0f, rise, 0.0f), vertical > 0.0f ? CollisionAbove : 0);
        Slide(centre, horizontal);
        // Takes back only what the step-up really gained. If a ceiling stops the rise at 0.1 of
        // 0.3, going down 0.3 could carry the capsule below its starting level.
        const float stepBack = std::min(risen, stepUp);
        Descend(centre, stepBack + std::max(-vertical, 0.0f));
        return centre;
    }

    /// The way down: ground it may stand on stops it; ground too steep to stand on lets it slide
    /// down along it, so a character never rests (or creeps upward) on a steep face.
    void Descend(glm::vec3& centre, float distance) {
        glm::vec3 remaining(0.0f, -distance, 0.0f);
        for (int i = 0; i < kSlideIterations && glm::length(remaining) > 1e-6f; ++i) {
            const float length = glm::length(remaining);
            const glm::vec3 direction = remaining / length;
            float travelled = 0.0f;
            const std::optional<SweepHit> hit = Advance(centre, remaining, travelled);
            // Without a hit, Advance has already gone the full distance. A contact that does not
            // face upward cannot carry the capsule and ends the descent.
            if (!hit || hit->normal.y <= 0.0f) return;
            // Steep ground sets this too, so isGrounded() also holds for a character that slides
            // down a face past its slope limit.
            flags_ |= CollisionBelow;
            // Keeps the highest ground met, which StoodOnTooHigh later compares with the step
            // limit.
            groundHeight_ = std::max(groundHeight_.value_or(hit->point.y), hit->point.y);
            if (Walkable(hit->normal) || Walkable(SurfaceNormalUnder(*hit, centre))) return;
            remaining = direction * (length - travelled);
            // Removes the part that presses into the slope and keeps the part along it. With 1
            // unit left straight down and a 60 degree slope of normal (0.866, 0.5, 0), the dot is
            // -0.5 and (0.433, -0.75, 0) remains.
            remaining -= hit->normal * glm::dot(remaining, hit->normal);
        }
    }

    /// The face under a contact: at an edge the sweep's normal leans toward the capsule, while
    /// the ground just beyond the contact point may be flat.
    glm::vec3 SurfaceNormalUnder(const SweepHit& hit, const glm::vec3& centre) const {
        glm::vec3 away(hit.point.x - centre.x, 0.0f, hit.point.z - centre.z);
        const float length = glm::length(away);
        // Goes 0.01 sideways past the contact, away from the capsule's axis, so that the ray meets
        // the ground beyond an edge. A contact straight under the axis gives no direction and is
        // probed where it is.
        away = length > 1e-5f ? away / length * 0.01f : glm::vec3(0.0f);
        // The ray runs from 0.05 above the contact to 0.05 below it; if it meets nothing, the
        // sweep's own normal stands.
        const auto surface = GroundBelow(world_, hit.point + away + glm::vec3(0.0f, 0.05f, 0.0f), 0.1f, body_.object.get());
        return surface ? surface->normal : hit.normal;
    }

    /// The step-up put the capsule on something higher than it may step (the edge of a ledge).
    bool StoodOnTooHigh(const glm::vec3& start) const {
        // With the start centre at 1.02, height 2, a step of 0.3 and a skin of 0.02, the feet are
        // at 0.02 and the limit is 0.36: ground at 0.25 is accepted, ground at 0.5 refused.
        const float feet = start.y - controller_.height * 0.5f;
        return groundHeight_ && *groundHeight_ > feet + controller_.stepOffset + 2.0f * skin_;
    }

    /// Sweeps the capsule along `delta` and moves it as far as it fits, keeping its skin off
    /// what it met; the hit is recorded and returned, or none when the whole way was free.
    std::optional<SweepHit> Advance(glm::vec3& centre, const glm::vec3& delta, float& travelled) {
        const std::optional<SweepHit> hit = Sweep(world_, shape_, body_.object.get(), centre, centre + delta);
        if (!hit) {
            centre += delta;
            travelled = glm::length(delta);
            return hit;
        }
        const glm::vec3 direction = delta / glm::length(delta);
        // A hit at 0.5 with a skin of 0.02 lets the capsule go 0.48. A hit nearer than the skin
        // leaves it where it is; it is not moved backward.
        travelled = std::max(0.0f, hit->distance - skin_);
        centre += direction * travelled;
        Record(*hit, direction, travelled);
        return hit;
    }

    /// Moves along `delta` until something is met; returns how far it went.
    float MoveStraight(glm::vec3& centre, const glm::vec3& delta, int flagOnHit) {
        const float length = glm::length(delta);
        if (length < 1e-6f) return 0.0f;
        float travelled = 0.0f;
        const std::optional<SweepHit> hit = Advance(centre, delta, travelled);
        if (!hit) return length;
        if (flagOnHit == CollisionAbove && hit->normal.y < 0.0f) flags_ |= CollisionAbove;
        return travelled;
    }

    // Spends the horizontal motion in up to kSlideIterations legs. Each leg uses what the last one
    // had left, turned along the surface that stopped it; the limit ends the back and forth
    // between the walls of a corner.
    void Slide(glm::vec3& centre, glm::vec3 remaining) {
        for (int i = 0; i < kSlideIterations && glm::length(remaining) > 1e-6f; ++i) {
            const float length = glm::length(remaining);
            const glm::vec3 direction = remaining / length;
            float travelled = 0.0f;
            const std::optional<SweepHit> hit = Advance(centre, remaining, travelled);
            if (!hit) return;
            remaining = direction * (length - travelled);
            if (Walkable(hit->normal)) {
                // On a walkable slope the rest is turned along the surface and so gains height: 1
                // unit along x against the normal (-0.5, 0.866, 0) has the dot -0.5 and goes on as
                // (0.75, 0.433, 0).
                remaining -= hit->normal * glm::dot(remaining, hit->normal);
            } else {
                flags_ |= CollisionSides;
                // A steep face is treated as an upright wall: without the normal's y the slide
                // stays level instead of creeping up. A motion of (1, 0, 0) against the normal
                // (-0.707, 0, 0.707) goes on as (0.5, 0, 0.5).
                glm::vec3 wall(hit->normal.x, 0.0f, hit->normal.z);
                // A surface that faces straight down has no sideways part to slide along, and
                // normalising it would divide by zero.
                if (glm::length(wall) < 1e-4f) return;
                wall = glm::normalize(wall);
                remaining -= wall * glm::dot(remaining, wall);
                remaining.y = 0.0f;
            }
        }
    }

    /// The move ended higher than it began on ground too steep to walk.
    bool ClimbedTooSteep(const glm::vec3& start, const glm::vec3& end) const {
        if (end.y <= start.y + 1e-4f) return false;
        // The probe starts at the capsule's centre and goes half the height, then the step and the
        // skin: 1 + 0.3 + 0.02 = 1.32 with the default fields. Finding no ground counts as too
        // steep, so a rise into the air is tried again without the step-up.
        const float reach = controller_.height * 0.5f + controller_.stepOffset + skin_;
        const auto ground = GroundBelow(world_, end, reach, body_.object.get());
        return !ground || !Walkable(ground->normal);
    }

    // A collider met in several legs is reported once, with the point, normal and direction of the
    // first touch.
    void Record(const SweepHit& hit, const glm::vec3& direction, float travelled) {
        if (!hit.collider) return;
        for (const auto& known : hits_)
            if (known.collider == hit.collider) return;
        ControllerColliderHit report;
        report.controller = &controller_;
        report.collider = hit.collider;
        report.rigidbody = hit.collider->attachedRigidbody();
        report.gameObject = hit.collider->gameObject();
        report.point = hit.point;
        report.normal = hit.normal;
        report.moveDirection = direction;
        report.moveLength = travelled;
        hits_.push_back(report);
    }

    const btCollisionWorld& world_;
    CharacterController& controller_;
    ColliderBody& body_;
    const btConvexShape& shape_;
    float walkableCos_;
    float skin_;
    int flags_ = CollisionNone;
    std::optional<float> groundHeight_;
    std::vector<ControllerColliderHit> hits_;
};

}  // namespace

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>()) {
    bullet_->world.setGravity(btVector3(0.0f, Physics::kGravity, 0.0f));
    // Static shapes keep their boxes until they are moved (SyncStaticPoses refreshes those).
    bullet_->world.setForceUpdateAllAabbs(false);
}

// Constraints refer to rigid bodies and so must go first. The loop runs over a copy because
// RemoveCollider erases from colliders_. Afterwards none of these colliders holds a body, so one
// that outlives the world reads as not being in it.
PhysicsWorld::~PhysicsWorld() {
    for (auto& [joint, constraint] : bullet_->constraints) bullet_->world.removeConstraint(constraint.get());
    bullet_->constraints.clear();
    for (Collider* collider : std::vector<Collider*>(colliders_)) RemoveCollider(*collider);
}

PhysicsWorld& PhysicsWorld::Current() { return Engine::Current().Get<PhysicsWorld>(); }

// Gives null when there is no engine, or none with a physics world, so that a component can still
// be disabled during shutdown.
PhysicsWorld* PhysicsWorld::TryCurrent() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->Find<PhysicsWorld>() : nullptr;
}

// Builds the Bullet object for a collider and enters it in the world. Order matters: the collision
// flags must be set before GroupsFor, which reads them through isDynamic(), and the record must be
// in the collider before GroupsFor and the world use it. A second call for a collider already in
// the world does nothing.
void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.body()) return;
    if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        if (const std::string problem = mesh->Problem(); !problem.empty()) {
            // A refused mesh gets no body, so isInWorld() stays false and a later RemoveCollider
            // simply returns.
            Log::Error("MeshCollider on " + collider.gameObject()->path() + ": " + problem);
            return;
        }
    }
    Transform& transform = *collider.transform();
    auto body = std::make_unique<ColliderBody>();
    const ColliderShape shape = collider.shape();
    const glm::vec3 scale = WorldScale(transform);
    body->shape = MakeShape(shape, scale, *body);
    body->offset = collider.center * scale;
    body->isCharacter = dynamic_cast<CharacterController*>(&collider) != nullptr;
    body->syncedPosition = transform.position();
    body->syncedRotation = body->isCharacter ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : transform.rotation();
    const btTransform pose = BodyPose(body->syncedPosition, body->syncedRotation, body->offset);

    Rigidbody* rigidbody = collider.attachedRigidbody();
    // One collider of an object carries its rigidbody; the others become plain collision objects.
    // Meshes are left out because Bullet's triangle mesh shape is meant for static use, and
    // characters because Move, not the solver, moves them.
    const bool isBody = rigidbody && rigidbody->bodyCollider() == &collider && !body->isCharacter &&
                        shape.kind != ColliderShapeKind::Mesh;
    if (isBody) {
        const bool kinematic = rigidbody->isKinematic();
        // Bullet reads a mass of 0 as immovable, so a dynamic body is held at 0.001 or more and a
        // kinematic one is given 0 on purpose.
        const float mass = kinematic ? 0.0f : std::max(0.001f, rigidbody->mass);
        btVector3 inertia(0, 0, 0);
        if (!kinematic) body->shape->calculateLocalInertia(mass, inertia);
        // No motion state is given (the null), so after this start pose the engine copies poses
        // itself, in SyncStaticPoses and SyncDynamicPoses.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body->shape.get(), inertia);
        info.m_startWorldTransform = pose;
        auto rigid = std::make_unique<btRigidBody>(info);
        rigid->setDamping(std::clamp(rigidbody->drag, 0.0f, 1.0f), std::clamp(rigidbody->angularDrag, 0.0f, 1.0f));
        if (kinematic) {
            rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        } else {
            // Gives a rebuilt body the motion that RemoveCollider saved from the old one.
            rigid->setLinearVelocity(ToBullet(rigidbody->pendingVelocity));
            rigid->setAngularVelocity(ToBullet(rigidbody->pendingAngularVelocity));
        }
        // The body does not fall asleep. With forced box updates off, Bullet refreshes only the
        // boxes of active objects, and a sleeping body could miss a change around it.
        rigid->setActivationState(DISABLE_DEACTIVATION);
        if (collider.isTrigger) rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        body->rigidbody = rigidbody;
        body->object = std::move(rigid);
    } else {
        body->object = std::make_unique<btCollisionObject>();
        body->object->setCollisionShape(body->shape.get());
        body->object->setWorldTransform(pose);
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        // CF_NO_CONTACT_RESPONSE lets contacts be found and reported while the solver leaves them
        // alone.
        if (body->isCharacter) flags = btCollisionObject::CF_CHARACTER_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (collider.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        body->object->setCollisionFlags(flags);
        // Bullet skips a pair when both sides are inactive, so triggers and characters are kept
        // active to be noticed while they stand still.
        if (body->isCharacter || collider.isTrigger) body->object->setActivationState(DISABLE_DEACTIVATION);
    }
    body->object->setUserPointer(&collider);
    int group = 0;
    int mask = 0;
    collider.bodySlot() = std::move(body);
    ColliderBody& placed = *collider.body();
    GroupsFor(collider, placed, group, mask);
    if (btRigidBody* rigid = placed.rigid(); rigid && placed.rigidbody) {
        bullet_->world.addRigidBody(rigid, group, mask);
        if (!placed.rigidbody->useGravity) {
            // Comes after addRigidBody, which has just given the body the world's gravity. The
            // zero replaces it, and the flag keeps later changes of the world's gravity away.
            rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            rigid->setGravity(btVector3(0, 0, 0));
        }
    } else {
        bullet_->world.addCollisionObject(placed.object.get(), group, mask);
    }
    bullet_->world.updateSingleAabb(placed.object.get());
    colliders_.push_back(&collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderBody* body = collider.body();
    if (!body) return;
    btRigidBody* rigid = body->rigid();
    if (rigid && body->rigidbody) {
        // A constraint refers directly to its bodies and must go before they do. The joint stays
        // in joints_ and is only marked as not holding, so BuildJoints can make it again if the
        // body returns.
        for (auto it = bullet_->constraints.begin(); it != bullet_->constraints.end();) {
            if (&it->second->getRigidBodyA() == rigid || &it->second->getRigidBodyB() == rigid) {
                bullet_->world.removeConstraint(it->second.get());
                it->first->SetHolding(false);
                it = bullet_->constraints.erase(it);
            } else {
                ++it;
            }
        }
        // Must be read before the body is destroyed below; AddCollider uses it to let a dynamic
        // body go on at its old speed.
        body->rigidbody->pendingVelocity = ToGlm(rigid->getLinearVelocity());
        body->rigidbody->pendingAngularVelocity = ToGlm(rigid->getAngularVelocity());
        bullet_->world.removeRigidBody(rigid);
    } else {
        bullet_->world.removeCollisionObject(body->object.get());
    }
    collider.bodySlot().reset();
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider), colliders_.end());
}

// Rebuilds the object's bodies so that settings AddCollider reads only once, such as mass or the
// kinematic state, take effect. Velocities carry over, and joints are dropped until a later fixed
// step. The rebuilt colliders move to the end of colliders_, so this must not run inside a loop
// over that list.
void PhysicsWorld::RefreshBody(Rigidbody& rigidbody) {
    for (Collider* collider : rigidbody.gameObject()->GetComponents<Collider>()) {
        if (!collider->body()) continue;
        RemoveCollider(*collider);
        AddCollider(*collider);
    }
}

// Only queues the joint. BuildJoints makes the constraint in a fixed step, so the joint may be
// enabled before its body.
void PhysicsWorld::AddJoint(HingeJoint& joint) {
    if (std::find(joints_.begin(), joints_.end(), &joint) == joints_.end()) joints_.push_back(&joint);
}

void PhysicsWorld::RemoveJoint(HingeJoint& joint) {
    joints_.erase(std::remove(joints_.begin(), joints_.end(), &joint), joints_.end());
    auto& constraints = bullet_->constraints;
    for (auto it = constraints.begin(); it != constraints.end(); ++it) {
        if (it->first != &joint) continue;
        bullet_->world.removeConstraint(it->second.get());
        constraints.erase(it);
        break;
    }
    joint.SetHolding(false);
}

// Runs one fixed step. Moves made by hand must reach Bullet before it simulates, and contacts are
// compared after the poses are written back, so listeners find the objects where this step left
// them.
void PhysicsWorld::FixedStep(double fixedDeltaTime) {
    if (colliders_.empty()) return;
    SyncStaticPoses();
    BuildJoints();
    // Contacts report the speeds bodies had when they met, before the solver parted them.
    for (Collider* collider : colliders_)
        if (ColliderBody& body = *collider->body(); body.isDynamic()) body.velocityBeforeStep = ToGlm(body.rigid()->getLinearVelocity());
    // With 0 substeps Bullet advances by exactly the given time in one go, instead of cutting it
    // into steps of its own.
    bullet_->world.stepSimulation(static_cast<btScalar>(fixedDeltaTime), 0);
    SyncDynamicPoses();
    ReportContacts();
}

// Covers dynamic bodies as well as static, kinematic and character ones: an object is written only
// when its transform differs from the pose last exchanged. For a dynamic body that means a move
// made by hand, because SyncDynamicPoses records what it wrote.
void PhysicsWorld::SyncStaticPoses() {
    for (Collider* collider : colliders_) {
        ColliderBody& body = *collider->body();
        const Transform& transform = *collider->transform();
        const glm::vec3 position = transform.position();
        const glm::quat rotation = body.isCharacter ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : transform.rotation();
        if (position == body.syncedPosition && rotation == body.syncedRotation) continue;
        body.syncedPosition = position;
        body.syncedRotation = rotation;
        const btTransform pose = BodyPose(position, rotation, body.offset);
        body.object->setWorldTransform(pose);
        if (btRigidBody* rigid = body.rigid(); rigid && body.isDynamic()) {
            // A dynamic body whose transform was set by hand is placed there.
            rigid->setInterpolationWorldTransform(pose);
            // The velocity is not touched, so the body goes on from the new place at its old
            // speed.
            rigid->setCenterOfMassTransform(pose);
            rigid->activate(true);
        }
        // Forced updates are off, so without this, queries and pairing would look for a moved
        // static shape in its old place.
        bullet_->world.updateSingleAabb(body.object.get());
    }
}

void PhysicsWorld::SyncDynamicPoses() {
    for (Collider* collider : colliders_) {
        ColliderBody& body = *collider->body();
        if (!body.isDynamic()) continue;
        const btTransform& pose = body.object->getWorldTransform();
        const glm::quat rotation = ToGlm(pose.getRotation());
        // Undoes BodyPose: with the offset (0, 1, 0), no rotation and Bullet's centre at height 3,
        // the transform goes to height 2.
        const glm::vec3 position = ToGlm(pose.getOrigin()) - rotation * body.offset;
        collider->transform()->setPosition(position);
        collider->transform()->setRotation(rotation);
        // Read back what the transform holds, so the next comparison sees only a hand-made move.
        body.syncedPosition = collider->transform()->position();
        body.syncedRotation = collider->transform()->rotation();
    }
}

void PhysicsWorld::BuildJoints() {
    for (HingeJoint* joint : joints_) {
        if (joint->isHolding()) continue;
        Rigidbody* own = joint->GetComponent<Rigidbody>();
        Collider* ownCollider = own && own->isSimulated() ? own->bodyCollider() : nullptr;
        btRigidBody* a = ownCollider && ownCollider->body() ? ownCollider->body()->rigid() : nullptr;
        if (!a) {
            if (!joint->warned) Log::Warning("HingeJoint on " + joint->gameObject()->path() + " has no rigidbody to hold");
            // The warning comes once, but the joint is tried again at each step and is built as
            // soon as its body is there.
            joint->warned = true;
            continue;
        }
        const ColliderBody& bodyA = *ownCollider->body();
        const glm::vec3 scale = WorldScale(*joint->transform());
        // The anchor is measured from the object's origin, Bullet's pivot from the shape's centre.
        // At scale 2 an anchor of (0, 1, 0) lies at (0, 2, 0); with an offset of (0, 1, 0) the
        // pivot is (0, 1, 0).
        const btVector3 pivotA = ToBullet(joint->anchor * scale - bodyA.offset);
        const btVector3 axisA = ToBullet(glm::normalize(joint->axis));
        std::unique_ptr<btHingeConstraint> constraint;
        Collider* otherCollider = joint->connectedBody ? joint->connectedBody->bodyCollider() : nullptr;
        if (otherCollider && otherCollider->body() && otherCollider->body()->rigid()) {
            btRigidBody* b = otherCollider->body()->rigid();
            const btTransform frameA = a->getWorldTransform() * btTransform(btQuaternion::getIdentity(), pivotA);
            // Anchor and axis are carried through world space into the other body's frame as both
            // bodies stand now, so the new joint does not pull them together.
            const btVector3 pivotB = b->getWorldTransform().inverse() * frameA.getOrigin();
            const btVector3 axisB = b->getWorldTransform().getBasis().transpose() * (a->getWorldTransform().getBasis() * axisA);
            constraint = std::make_unique<btHingeConstraint>(*a, *b, pivotA, pivotB, axisA, axisB);
        } else {
            constraint = std::make_unique<btHingeConstraint>(*a, pivotA, axisA);
        }
        // The true switches off collisions between the two bodies that the constraint links.
        bullet_->world.addConstraint(constraint.get(), true);
        bullet_->constraints.emplace_back(joint, std::move(constraint));
        joint->SetHolding(true);
    }
}

// Turns Bullet's contact manifolds into begin and end reports by comparing this step's sorted
// pairs with pairs_. If (1, 2) and (1, 5) touched before and (1, 5) and (3, 4) touch now, then (1,
// 2) ended, (3, 4) began, and (1, 5) gives no report.
void PhysicsWorld::ReportContacts() {
    std::vector<Pair> current;
    btDispatcher& dispatcher = bullet_->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        bool touching = false;
        // A manifold may exist for shapes that are merely close, so at least one point without a
        // gap is needed.
        for (int p = 0; p < manifold->getNumContacts() && !touching; ++p)
            touching = manifold->getContactPoint(p).getDistance() <= 0.0f;
        if (!touching) continue;
        Collider* a = ColliderOf(manifold->getBody0());
        Collider* b = ColliderOf(manifold->getBody1());
        if (!a || !b || a == b || (a->isTrigger && b->isTrigger)) continue;
        const bool trigger = a->isTrigger || b->isTrigger;
        const auto moves = [](const Collider* c) { return c->body()->isCharacter || c->body()->rigidbody != nullptr; };
        // One side of a trigger pair must be a character or carry a rigidbody; two plain static
        // volumes are passed over even when a script moves one.
        if (trigger && !moves(a) && !moves(b)) continue;
        if (!trigger) {
            const bool character = a->body()->isCharacter || b->body()->isCharacter;
            const bool dynamic = a->body()->isDynamic() || b->body()->isDynamic();
            if (character || !dynamic) continue;
        }
        // Puts the smaller id first, so that (7, 3) and (3, 7) are the same pair; matching against
        // pairs_ depends on it.
        if (a->instanceId() > b->instanceId()) std::swap(a, b);
        current.push_back(Pair{a->instanceId(), b->instanceId(), a, b, trigger});
    }
    // std::set_difference needs both lists sorted, and pairs_ is an earlier `current`. Duplicates
    // go too, because one pair may come from several manifolds and would be reported more than
    // once.
    std::sort(current.begin(), current.end());
    current.erase(std::unique(current.begin(), current.end(), [](const Pair& x, const Pair& y) { return x.SameAs(y); }),
                  current.end());

    std::vector<Pair> began;
    std::vector<Pair> ended;
    std::set_difference(current.begin(), current.end(), pairs_.begin(), pairs_.end(), std::back_inserter(began));
    std::set_difference(pairs_.begin(), pairs_.end(), current.begin(), current.end(), std::back_inserter(ended));
    // A pair whose collider has left the world (disabled or destroyed) is dropped without a
    // report; one that left and came back between two steps is still in `current`.
    std::vector<Pair> reportedEnds;
    for (const Pair& pair : ended)
        if (pair.a && pair.b && pair.a->isInWorld() && pair.b->isInWorld()) reportedEnds.push_back(pair);
    // Must come after both comparisons, which read the old list; `current` is spent from here on.
    pairs_ = std::move(current);

    const auto report = [](const Pair& pair, bool begin) {
        Collider* a = pair.a.get();
        Collider* b = pair.b.get();
        if (!a || !b) return;
        if (pair.trigger) {
            const Ref<Collider> other = b;
            Notify<PhysicsListener>(a->gameObject(), [&](PhysicsListener& l) {
                if (other) begin ? l.OnTriggerEnter(*other) : l.OnTriggerExit(*other);
            });
            const Ref<Collider> self = a;
            Notify<PhysicsListener>(b->gameObject(), [&](PhysicsListener& l) {
                if (self) begin ? l.OnTriggerEnter(*self) : l.OnTriggerExit(*self);
            });
            return;
        }
        const glm::vec3 va = VelocityOf(a);
        const glm::vec3 vb = VelocityOf(b);
        // Each side gets the other's velocity minus its own: a ball falling at 3 onto a still
        // floor sees (0, 3, 0), and the floor sees (0, -3, 0).
        const Collision seenByA{b, b->attachedRigidbody(), b->gameObject(), vb - va};
        const Collision seenByB{a, a->attachedRigidbody(), a->gameObject(), va - vb};
        Notify<PhysicsListener>(a->gameObject(), [&](PhysicsListener& l) {
            begin ? l.OnCollisionEnter(seenByA) : l.OnCollisionExit(seenByA);
        });
        // Checked again, because a listener of the first object may have destroyed this collider.
        if (pair.b)
            Notify<PhysicsListener>(pair.b->gameObject(), [&](PhysicsListener& l) {
                begin ? l.OnCollisionEnter(seenByB) : l.OnCollisionExit(seenByB);
            });
    };
    // Ends go out before beginnings, so an object that passes from one trigger to the next in a
    // single step leaves the first before it enters the second.
    for (const Pair& pair : reportedEnds) report(pair, false);
    for (const Pair& pair : began) report(pair, true);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                LayerMask mask, QueryTriggerInteraction triggers) const {
    const float length = glm::length(direction);
    // Written as a negation, the distance test also turns away NaN.
    if (length < 1e-8f || !(maxDistance > 0.0f) || mask == 0) return std::nullopt;
    const glm::vec3 unit = direction / length;
    // An infinite distance is accepted and cut to a million units, because an infinite end point
    // could not be computed with.
    const float reach = std::min(maxDistance, 1e6f);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + unit * reach);
    RayCallback callback(from, to, mask, triggers);
    bullet_->world.rayTest(from, to, callback);
    if (!callback.hasHit()) return std::nullopt;
    RaycastHit hit;
    hit.point = ToGlm(callback.m_hitPointWorld);
    hit.normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
    // The fraction is of `reach`, not of the direction's length: 0.25 on a reach of 20 is a
    // distance of 5.
    hit.distance = callback.m_closestHitFraction * reach;
    hit.collider = ColliderOf(callback.m_collisionObject);
    return hit;
}

std::vector<Collider*> PhysicsWorld::OverlapCapsule(const glm::vec3& a, const glm::vec3& b, float radius, LayerMask mask,
                                                    QueryTriggerInteraction triggers) const {
    if (!(radius > 0.0f) || mask == 0) return {};
    const glm::vec3 axis = b - a;
    const float length = glm::length(axis);
    // The two points are the centres of the round ends, which is how btCapsuleShape measures its
    // height: points 1 apart with radius 0.5 make a capsule 2 long.
    btCapsuleShape shape(radius, length);
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    // Bullet's capsule stands along y and is turned onto the line from a to b. Equal points make a
    // sphere, which needs no turn and has no axis to divide by its length.
    if (length > 1e-6f) rotation = glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), axis / length);
    probe.setWorldTransform(btTransform(ToBullet(rotation), ToBullet((a + b) * 0.5f)));
    OverlapCallback callback(&probe, mask, triggers);
    bullet_->world.contactTest(&probe, callback);
    return callback.found;
}

CollisionFlags PhysicsWorld::Move(CharacterController& controller, const glm::vec3& motion) {
    ColliderBody* body = controller.body();
    // A NaN or infinite motion would spoil the transform, so it is refused before anything
    // changes.
    if (!body || !std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) return CollisionNone;
    Transform& transform = *controller.transform();
    const glm::vec3 before = transform.position();
    CharacterMove move(bullet_->world, controller, *body);
    const glm::vec3 centre = move.Run(before + body->offset, motion, controller.isGrounded());
    const glm::vec3 after = centre - body->offset;
    transform.setPosition(after);
    body->syncedPosition = transform.position();
    // Depenetrate left a trial pose in the object. The final pose and a fresh box let queries and
    // other characters meet the capsule where it now stands.
    body->object->setWorldTransform(BodyPose(body->syncedPosition, body->syncedRotation, body->offset));
    bullet_->world.updateSingleAabb(body->object.get());

    const float dt = Time::deltaTime();
    // The velocity comes from the way really gone, not the one asked for: 0.1 units in 0.02 s are
    // 5 units per second. A frame time of 0 would divide by zero and gives zero instead.
    controller.SetMoveResult(move.flags(), dt > 0.0f ? (after - before) / dt : glm::vec3(0.0f));
    const Ref<CharacterController> alive = &controller;
    // Listeners run last, when transform, flags and velocity are up to date. If one of them
    // destroys the controller, the remaining hits are dropped.
    for (const ControllerColliderHit& hit : move.hits()) {
        if (!alive) break;
        Notify<ControllerHitListener>(controller.gameObject(), [&](ControllerHitListener& l) { l.OnControllerColliderHit(hit); });
    }
    return move.flags();
}

}  // namespace engine
