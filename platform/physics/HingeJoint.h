#pragma once

#include "platform/physics/Joint.h"

namespace pelto {

/// Lets its body turn about one axis through the anchor. Angles are those of its own body against the connected one,
/// in degrees from the pose at rest and in the sense of `AngleAxis`.
class HingeJoint final : public Joint {
public:
    void Describe(Fields& fields) override {
        Joint::Describe(fields);
        fields("axis", _axis);
        fields("useMotor", _hinge.useMotor);
        fields("motorForce", _hinge.motorForce);
        fields("motorTargetVelocity", _hinge.motorTargetVelocity);
        fields("useLimits", _hinge.useLimits);
        fields("minAngle", _hinge.minAngle);
        fields("maxAngle", _hinge.maxAngle);
    }

    /// In its own object's space.
    void SetAxis(const Vec3& axis) {
        _axis = axis;
        ForgetRestPose();
    }

    /// Drives it towards so many degrees a second, braking too, with at most that torque.
    void SetMotor(float force, float targetVelocity) {
        _hinge.useMotor = true;
        _hinge.motorForce = force;
        _hinge.motorTargetVelocity = targetVelocity;
        RequestSync();
    }

    void StopMotor() { Change(_hinge.useMotor, false); }
    void SetLimits(float minAngle, float maxAngle) {
        _hinge.useLimits = true;
        _hinge.minAngle = minAngle;
        _hinge.maxAngle = maxAngle;
        RequestSync();
    }

private:
    Quat LocalFrame() const override { return _axis == Vec3(0) ? Quat() : FromToRotation(Axis::Forward, _axis); }
    LinkKind Kind() const override { return _hinge; }

    Vec3 _axis = Axis::Forward;
    Hinge _hinge;
};

}  // namespace pelto
