#pragma once

#include "level/file/SimpleBlockJsonData.h"

namespace pelto {

class FixedJointActor;
class JointActor;
class LevelDeserializer;

/// The settings of a `JointActor`. Bodies are named by the ids of their objects; -1 is none.
struct JointActorJsonData {
    int fromRigidbody = -1;
    int toRigidbody = -1;
    int slots1 = -1;
    int slots2 = -1;
    bool enableCollision = false;
    LayerMask mask;
    float radiusMultiplier = 1;
    bool removeConstraints = true;
    bool wallJoint = false;
    bool notifyConnectionDestroyed = false;
    bool dontSerialize = false;
    bool weak_joint = false;

    void Describe(Fields& fields);
    void Deserialize(const LevelDeserializer& loader, JointActor& actor) const;
};

struct FixedJointActorJsonData : JointActorJsonData {
    bool hinge = false;
    Vec3 axis{0, 0, 1};
    bool useMotor = false;
    float motorForce = 1000;
    float motorTargetVelocity = 90;  ///< Degrees a second.

    void Describe(Fields& fields);
    void Deserialize(const LevelDeserializer& loader, FixedJointActor& actor) const;
};

/// A weld or a hinge.
struct FixedJointJsonData : SimpleBlockJsonData {
    FixedJointActorJsonData jointActor;

    void Describe(Fields& fields);
    void Deserialize(const LevelDeserializer& loader, SceneObject& object) const;
};

struct RopeJointJsonData : SimpleBlockJsonData {
    JointActorJsonData jointActor;
    TransformJsonData end1Transform;
    TransformJsonData end2Transform;
    /// How far each link of the visible rope may bend about each axis, in degrees.
    float joint_x_limit = 5;
    float joint_y_limit = 10;
    float joint_z_limit = 0;

    void Describe(Fields& fields);
    void Deserialize(const LevelDeserializer& loader, SceneObject& object) const;
};

}  // namespace pelto
