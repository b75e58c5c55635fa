/*
 * Turns a tapped point into a launch velocity of fixed speed, then leaves the volley to the base
 * class, which reads `_velocity`. The elevation is found by trial, one degree at a time.
 */
#include "weapons/launchers/WeaponCannon.h"

#include <optional>

#include "castle/forces/PhysicsUtils.h"

namespace pelto {
namespace {

constexpr float LowestTarget = 0.5f;
constexpr float ElevationStep = Pi / 180;

}  // namespace

void WeaponCannon::SpawnProjectile(const Vec3& touchPoint) {
    if (!CanShoot()) {
        return;
    }
    const Vec3 origin = fromTransform ? fromTransform->Position() : Position();
    // A tap at height -2 is aimed at 0.5.
    _velocity = VelocityToReach(origin, {touchPoint.x, std::max(touchPoint.y, LowestTarget), touchPoint.z});
    Weapon::SpawnProjectile(origin);
}

Vec3 WeaponCannon::VelocityToReach(const Vec3& origin, const Vec3& target) const {
    const Vec3 toTarget = target - origin;
    std::optional<float> previousMiss;
    Vec3 previousVelocity;
    // The search starts on the straight line, where gravity makes the shot arrive low. The first
    // arc to arrive above the target ends it, and the closer of that arc and the one before wins.
    for (float angle = std::atan2(toTarget.y, toTarget.x); angle < Pi / 2; angle += ElevationStep) {
        const Vec3 velocity = Vec3(std::cos(angle), std::sin(angle), 0) * speed;
        const float steps = std::nearbyint(toTarget.x / velocity.x / Clock::PhysicsStep());
        const Vec3 arrival = PhysicsUtils::GetTrajectoryPoint(origin, velocity, steps);
        const float miss = Distance(arrival, target);
        if (arrival.y > target.y) {
            return previousMiss && *previousMiss < miss ? previousVelocity : velocity;
        }
        previousMiss = miss;
        previousVelocity = velocity;
    }
    // No arc tried came out above the target, so the shot goes straight towards it.
    return Normalized(toTarget) * speed;
}

}  // namespace pelto
