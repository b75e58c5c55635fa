#pragma once

#include <vector>

#include "platform/physics/PhysicsSurface.h"
#include "platform/physics/simulation/ConvexShape.h"
#include "platform/scene/Ref.h"

namespace pelto {

class Collider;
class SceneObject;

/// The solid colliders of one body, laid out in world units relative to its object, and how their mass is spread.
struct BodyShape {
    struct Part {
        Ref<Collider> collider;
        PlacedShape placed;
    };

    /// Leaves out triggers and whatever is not finite.
    static BodyShape Of(const SceneObject& object, const std::vector<Ref<Collider>>& colliders);

    /// Whether they have the same parts in the same places, whatever their layers and surfaces.
    bool Resembles(const BodyShape& other) const;

    std::vector<Part> parts;
    Vec3 center;          ///< Of mass.
    Vec3 unitInertia{1};  ///< About the object's axes through the centre, for a mass of 1.
    int layer = 0;        ///< The first part's, or the object's while it has none.
    PhysicsSurface surface;
};

}  // namespace pelto
