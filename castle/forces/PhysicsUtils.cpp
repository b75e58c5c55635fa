/*
 * Holds the shared routines for blasts, throws, measuring and switching physics. A blast goes from
 * `EmulateExplosion` through `Falloff` for damage and `Push` for force, and turns to `PushChunks`
 * when the block breaks under it. A throw at the camera searches for its angle by asking
 * `GetTrajectoryPoint` where each try would arrive. The functions keep no state of their own;
 * `CrushBlock` does set a flag in `Engine`.
 */
#include "castle/forces/PhysicsUtils.h"

#include "castle/blocks/CastleBlock.h"
#include "castle/blocks/HealthPoints.h"
#include "castle/chunks/Chunk.h"
#include "castle/chunks/Solid.h"
#include "core/Engine.h"
#include "platform/base/Random.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "weapons/effects/ShakeCameraOnTrigger.h"

namespace pelto::PhysicsUtils {
namespace {

constexpr float MaxBlastSpeed = 22;       ///< Units a second that one blast can add to a body, however light.
constexpr float NearMissDistance = 3.5f;  ///< Units from the camera at which a loosely thrown chunk passes.
constexpr float ThrowSpeedPerDepth = -0.9f;
constexpr float ThrowSpin = 10;  ///< Radians a second.
constexpr float AimStep = Pi / 180;
constexpr int ShotSpeed = 80;
constexpr float ShotImpulse = 500;

/// One less than `peak` at the centre, and nothing at the edge.
float Falloff(float peak, float distance, float radius) {
    // A peak of 250 gives 249 at the centre, about 234 halfway out and 0 at the edge. The peak is
    // kept from going below 0 inside the power, since a negative number to a fractional power is
    // not a number.
    return peak - std::pow(std::max(peak, 0.0f), distance / radius);
}

void Push(RigidBody& body, const Vec3& from, float distance, float radius, float force) {
    // A force that shifts a wall would shoot a splinter out of sight within a frame, and through whatever is in its
    // way.
    const float bearable = std::min(force, body.Mass() * MaxBlastSpeed / Clock::PhysicsStep());
    body.AddExplosionForce(Falloff(bearable, distance, radius), from, radius);
}

// Distances are measured afresh from `origin`, which `EmulateExplosion` sets to the point of the
// broken block nearest the blast, not to the blast's own centre.
void PushChunks(const CastleBlock& block, const Vec3& origin, float radius, float force) {
    for (const Ref<Chunk>& chunk : block.SpawnedChunks()) {
        RigidBody* body = chunk ? chunk->Get<RigidBody>() : nullptr;
        if (!body) {
            continue;
        }
        const Vec3 nearest = body->ClosestPointOnBounds(origin);
        if (const float distance = Distance(nearest, origin); distance <= radius) {
            Push(*body, nearest, distance, radius, force);
        }
    }
}

/// Raises a throw towards the camera degree by degree until gravity no longer leaves it short.
Vec3 AimAllowingForGravity(const Vec3& start, const Vec3& target, float speed) {
    const Vec3 toTarget = target - start;
    const Vec3 straight = Normalized(toTarget) * speed;
    float angle = std::atan2(toTarget.y, toTarget.z);
    // `atan2` gives negative angles for a target below the start; a turn is added so that lowering
    // the angle towards 90 degrees always raises the throw. A target at y -1 and z -1 from the
    // start gives -135, which becomes 225.
    angle += angle < 0 ? 2 * Pi : 0;

    Vec3 previous;
    float previousMiss = Physics::Unlimited;
    for (; angle > Pi / 2; angle -= AimStep) {
        const Vec3 velocity{straight.x, speed * std::sin(angle), speed * std::cos(angle)};
        // Depth to cover over speed in depth is the flight time, here turned into physics steps.
        const Vec3 arrival = GetTrajectoryPoint(start, velocity, toTarget.z / velocity.z / Clock::PhysicsStep());
        const float miss = Distance(arrival, target);
        if (arrival.y > target.y) {
            // This is the first try to pass above the target, so the best is either it or the one
            // before. On the first pass `previousMiss` is still unlimited, which keeps the unset
            // `previous` from being returned.
            return previousMiss < miss ? previous : velocity;
        }
        previous = velocity;
        previousMiss = miss;
    }
    return straight;
}

}  // namespace

LayerMask CastleAndChunks() {
    return LayerMask::Of({Consts::CastleLayerID, Consts::ChunkLayerId});
}

void EmulateExplosion(const Vec3& center, float radius, float epicenterDamage, float force, LayerMask mask,
                      const RigidBody* ignore, bool causeDamage) {
    // Written this way round to turn away a radius that is not a number as well; the falloff
    // divides by it.
    if (!(radius > 0)) {
        return;
    }
    for (const Collider* collider : Physics::OverlapSphere(center, radius, mask)) {
        // Breaking one block can remove colliders that are still waiting in this list, hence the
        // check that each is alive.
        RigidBody* body = collider->IsAlive() ? collider->AttachedBody() : nullptr;
        CastleBlock* block = body && body != ignore ? TryGetCastleBlock(&collider->Object()) : nullptr;
        if (!block || block->HasBeenDestroyed()) {
            continue;
        }
        const Vec3 nearest = body->ClosestPointOnBounds(center);
        const float distance = Distance(center, nearest);
        if (causeDamage) {
            // A peak below 1 makes the falloff negative, as with 0.25, which gives -0.75 at the
            // centre; the absolute value keeps damage from going below zero.
            const float damage = std::abs(Falloff(epicenterDamage, distance, radius));
            block->ScoreDamage(damage, block->Position());
            block->TakeDamage(damage);
        }
        // Asked again because the damage above may have broken the block, and then its chunks take
        // the push instead.
        if (block->HasBeenDestroyed()) {
            PushChunks(*block, nearest, radius, force);
        } else {
            Push(*body, nearest, distance, radius, force);
        }
    }
}

CastleBlock* TryGetCastleBlock(const SceneObject* object) {
    return object ? object->FindAbove<CastleBlock>() : nullptr;
}

RigidBody* TryGetRigidbody(const SceneObject* object) {
    return object ? object->FindAbove<RigidBody>() : nullptr;
}

Bounds GetColliderBounds(const SceneObject& object, bool includeInactive) {
    const std::vector<Collider*> colliders = object.FindAll<Collider>(includeInactive ? Search::All : Search::Active);
    // Starts from the first collider and not from the object's position, which may lie outside
    // them all and would stretch the bounds.
    Bounds bounds = colliders.empty() ? Bounds::Around(object.Position(), {}) : colliders.front()->WorldBounds();
    for (const Collider* collider : colliders) {
        bounds.Include(collider->WorldBounds());
    }
    return bounds;
}

float CalcVolume(const SceneObject& object) {
    float volume = 0;
    for (const Collider* collider : object.FindAll<Collider>()) {
        volume += collider->IsEnabled() ? GetColliderVolume(collider) : 0;
    }
    // The sum is scaled once, by the object's own local scale. A volume of 1 at scale (2, 1, -1)
    // gives 2, as mirroring does not make it negative.
    const Vec3& scale = object.LocalScale();
    return volume * std::abs(scale.x * scale.y * scale.z);
}

float GetColliderVolume(const Collider* collider) {
    // A capsule, like null, counts as a flat 1 whatever its size.
    return !collider || dynamic_cast<const CapsuleCollider*>(collider) ? 1 : collider->LocalVolume();
}

float VolumeOfMesh(const Mesh& mesh) {
    return Solid(mesh).Volume();
}

float SignedVolumeOfTriangle(const Vec3& p1, const Vec3& p2, const Vec3& p3) {
    // This is the tetrahedron between the triangle and the origin. The unit points on x, y and z
    // give 1/6, and swapping two of them gives -1/6, so over a closed mesh the parts outside
    // cancel out.
    return glm::dot(p1, glm::cross(p2, p3)) / 6;
}

Vec3 GetTrajectoryPoint(const Vec3& startPosition, const Vec3& startVelocity, float steps) {
    const float step = Clock::PhysicsStep();
    // Gravity is summed step by step, added to the velocity before each move: after 3 steps it
    // counts 1 + 2 + 3 = 6 times, where the continuous formula would give 4.5.
    return startPosition + startVelocity * (steps * step) +
           Physics::Gravity() * ((steps * steps + steps) / 2 * step * step);
}

void ThrowRigidbodyAtCamera(RigidBody& body, const Vec3& seat, bool precisely, float cameraShakeStrength) {
    Vec3 target = seat;
    if (!precisely) {
        target += Normalized(Vec3(Random::InsideCircle(), 0)) * NearMissDistance;
    }
    // The speed grows with the seat's depth, and is positive only for a negative z: a seat at z
    // -10 gives 9 units a second.
    body.SetVelocity(AimAllowingForGravity(body.WorldCenterOfMass(), target, seat.z * ThrowSpeedPerDepth));
    body.SetAngularVelocity(Random::InsideSphere() * ThrowSpin);
    // A body that already has the component keeps the strength it was given first.
    if (precisely && !body.Get<ShakeCameraOnTrigger>()) {
        body.Object().Add<ShakeCameraOnTrigger>().strength = cameraShakeStrength;
    }
}

void EnablePhysics(SceneObject& object, bool enabled, bool kinematic) {
    for (Collider* collider : object.FindAll<Collider>()) {
        collider->SetEnabled(enabled);
    }
    for (RigidBody* body : object.FindAll<RigidBody>()) {
        body->SetUseGravity(enabled);
        body->SetKinematic(kinematic);
    }
}

void SetPhysicsSharedMaterial(SceneObject& object, const PhysicsSurface& surface) {
    for (Collider* collider : object.FindAll<Collider>()) {
        collider->SetSurface(surface);
    }
}

void CrushBlock(CastleBlock* block) {
    if (!block || !block->Body()) {
        return;
    }
    Engine::shotsBeenMade = true;
    const Vec3 velocity = Axis::Right * static_cast<float>(Random::Range(-ShotSpeed, ShotSpeed));
    // The contact is recorded before the damage, which takes all the block's hit points, so that
    // it is in place when the block breaks.
    block->lastContactInfo.Set(block->Body()->WorldCenterOfMass(), velocity, ShotImpulse);
    block->TakeDamage(block->HP()->hp);
}

}  // namespace pelto::PhysicsUtils
