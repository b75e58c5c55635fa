#pragma once

#include <memory>

#include "platform/physics/PhysicsComponent.h"
#include "platform/physics/PhysicsSurface.h"
#include "platform/physics/simulation/ConvexShape.h"

namespace pelto {

class Actor;
class RigidBody;

/// A convex shape that follows its object's pose and scale.
///
/// It belongs to the nearest body at or above its object; without one it is scenery. A trigger stops nothing and weighs
/// nothing: it reports each collider that enters it. A collider whose size or place is not finite touches nothing.
class Collider : public PhysicsComponent {
public:
    Collider();
    ~Collider() override;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override;
    void OnHierarchyChanged() override { OnSettingsChanged(); }
    void OnLayerChanged() override { OnSettingsChanged(); }

    /// In its object's space.
    const Vec3& Center() const { return _center; }
    void SetCenter(const Vec3& center) { Change(_center, center); }
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger) { Change(_isTrigger, trigger); }
    const PhysicsSurface& Surface() const { return _surface; }
    void SetSurface(const PhysicsSurface& surface) { Change(_surface, surface); }

    /// Null for scenery.
    RigidBody* AttachedBody() const;
    /// Right even while it is disabled or inactive.
    Bounds WorldBounds() const;
    Vec3 ClosestPointOnBounds(const Vec3& point) const { return WorldBounds().ClosestPoint(point); }
    /// Its volume before any scale.
    virtual float LocalVolume() const = 0;

    /// Its shape under a scale, and that shape as it now stands in the world.
    virtual ConvexShape ShapeAt(const Vec3& scale) const = 0;
    PlacedShape WorldShape() const;

protected:
    void OnSettingsChanged() override;

private:
    friend class ColliderIndex;
    friend class RigidBody;

    void Sync() override;
    void LeaveWorld() override;
    void JoinBody(RigidBody* body);
    void JoinNearestBody();

    Vec3 _center;
    bool _isTrigger = false;
    PhysicsSurface _surface;

    Ref<RigidBody> _body;
    std::unique_ptr<Actor> _scenery;
    /// Scenery that cosmetic bodies touch has a copy in their world.
    std::unique_ptr<Actor> _cosmeticCopy;
    int _indexSlot = -1;
};

}  // namespace pelto
