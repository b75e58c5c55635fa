#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Layers.h"

namespace pelto {

class CastleBlock;
class Collider;
class Mesh;
class RigidBody;
class SceneObject;
struct PhysicsSurface;

/// The game's own physics: blasts, throws, and the measuring of blocks.
namespace PhysicsUtils {

/// The layers that a blast usually reaches.
LayerMask CastleAndChunks();

/// Damages and pushes the blocks within `radius`, and the chunks of those that it breaks. Damage and force hold up
/// well near the centre and fall steeply to nothing at the edge.
void EmulateExplosion(const Vec3& center, float radius, float epicenterDamage, float force, LayerMask mask,
                      const RigidBody* ignore, bool causeDamage);

/// On the object or its nearest ancestor; null for null.
CastleBlock* TryGetCastleBlock(const SceneObject* object);
RigidBody* TryGetRigidbody(const SceneObject* object);

/// Around every collider of the subtree, or a point at the object when it has none.
Bounds GetColliderBounds(const SceneObject& object, bool includeInactive);
float CalcVolume(const SceneObject& object);
/// At scale 1.
float GetColliderVolume(const Collider* collider);
float VolumeOfMesh(const Mesh& mesh);
float SignedVolumeOfTriangle(const Vec3& p1, const Vec3& p2, const Vec3& p3);

/// Where something thrown is after that many physics steps.
Vec3 GetTrajectoryPoint(const Vec3& startPosition, const Vec3& startVelocity, float steps);
/// Throws the body at the player's seat, the camera's place at rest, which the caller gives from the level alone so
/// that the throw is the same on every screen. Thrown `precisely`, the body hits the camera there and shakes it;
/// otherwise it whistles past.
void ThrowRigidbodyAtCamera(RigidBody& body, const Vec3& seat, bool precisely, float cameraShakeStrength);

/// Switches the subtree's colliders and gravity.
void EnablePhysics(SceneObject& object, bool enabled, bool kinematic);
void SetPhysicsSharedMaterial(SceneObject& object, const PhysicsSurface& surface);
/// Breaks a block as if it had been shot.
void CrushBlock(CastleBlock* block);

}  // namespace PhysicsUtils
}  // namespace pelto
