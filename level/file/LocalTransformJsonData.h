#pragma once

#include "platform/math/Math.h"

namespace pelto {

class Fields;
class SceneObject;

/// A block's local pose in a recording.
struct LocalTransformJsonData {
    Vec3 localPosition;
    Quat localRotation{0, 0, 0, 0};

    void Describe(Fields& fields);
    void Serialize(const SceneObject& object);
    LocalTransformJsonData Clone() const { return *this; }
};

/// The world positions of a rope's two ends in a recording.
struct VectorPairJsonData {
    Vec3 vector1;
    Vec3 vector2;

    void Describe(Fields& fields);
    VectorPairJsonData Clone() const { return *this; }
};

}  // namespace pelto
