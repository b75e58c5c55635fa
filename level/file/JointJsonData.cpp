/*
 * Pairs the fields of joints and ropes with their keys in the level file. Both kinds are placed
 * objects that carry the settings of their actor in a nested record, and a fixed joint's actor
 * adds hinge and motor settings to the shared ones.
 */
#include "level/file/JointJsonData.h"

namespace pelto {

void JointActorJsonData::Describe(Fields& fields) {
    fields("fromRigidbody", fromRigidbody);
    fields("toRigidbody", toRigidbody);
    fields("slots1", slots1);
    fields("slots2", slots2);
    fields("enableCollision", enableCollision);
    fields("mask", mask);
    fields("radiusMultiplier", radiusMultiplier);
    fields("removeConstraints", removeConstraints);
    fields("wallJoint", wallJoint);
    fields("notifyConnectionDestroyed", notifyConnectionDestroyed);
    fields("dontSerialize", dontSerialize);
    fields("weak_joint", weak_joint);
}

void FixedJointActorJsonData::Describe(Fields& fields) {
    // Shares one Fields with the base, so hinge and motor keys sit on the same level as the body
    // ids.
    JointActorJsonData::Describe(fields);
    fields("hinge", hinge);
    fields("axis", axis);
    fields("useMotor", useMotor);
    fields("motorForce", motorForce);
    fields("motorTargetVelocity", motorTargetVelocity);
}

void FixedJointJsonData::Describe(Fields& fields) {
    SimpleBlockJsonData::Describe(fields);
    fields("jointActor", jointActor);
}

void RopeJointJsonData::Describe(Fields& fields) {
    SimpleBlockJsonData::Describe(fields);
    // A rope uses the plain actor record, so hinge and motor keys have no place here.
    fields("jointActor", jointActor);
    fields("end1Transform", end1Transform);
    fields("end2Transform", end2Transform);
    fields("joint_x_limit", joint_x_limit);
    fields("joint_y_limit", joint_y_limit);
    fields("joint_z_limit", joint_z_limit);
}

}  // namespace pelto
