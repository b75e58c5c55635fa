#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Layers.h"

namespace pelto {

class Collider;

struct RayHit {
    Collider* collider = nullptr;  ///< Never null; good for this frame.
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// The physical world of the running scene. Queries see every running collider, triggers included, where it is right
/// now.
namespace Physics {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

Vec3 Gravity();
/// Lasts until the scene changes.
void SetGravity(const Vec3& gravity);

/// Whether colliders on the two layers touch and enter each other's triggers. At first all do.
bool LayersCollide(int first, int second);
void SetLayersCollide(int first, int second, bool collide);
/// Bodies on cosmetic layers are simulated apart from the others. They land on the scenery and enter triggers, but
/// touch no body on another layer, so that how many there are and how they move cannot change the game.
LayerMask CosmeticLayers();
void SetCosmeticLayers(LayerMask layers);

/// The nearest collider that the ray enters. One that holds the ray's origin is not hit.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = Unlimited, LayerMask mask = LayerMask::All());
/// The colliders that touch the sphere. The pointers are good for this frame, whatever is destroyed meanwhile.
std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask mask = LayerMask::All());
/// Every collider that a sphere moving along the ray meets, nearest first. Those it touches at the start are at
/// distance 0.
std::vector<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask = LayerMask::All());

/// Simulates so much game time. Called by the main loop alone.
void Advance(float gameSeconds);
/// Game time that has passed but is too short for a substep: how far the bodies lag behind the clock.
float UnsimulatedSeconds();
/// Forgets all that the simulation remembers, so that what follows does not depend on what came before.
void StartFreshWorld();

/// For benchmarks: processor time of the main thread since the last reset, in seconds.
struct Timings {
    double engine = 0;  ///< Inside the rigid-body engine's own step.
    double total = 0;   ///< Inside `Advance`, the game's callbacks included.
};
Timings TimeSpent();

}  // namespace Physics
}  // namespace pelto
