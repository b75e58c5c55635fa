#pragma once

#include "castle/joints/JointActor.h"

namespace pelto {

/// Keeps two bodies no further apart than its children "End1" and "End2" were at the start, and keeps those, between
/// which the visible rope hangs, on the bodies. An end with nothing under it holds on to its own body.
class RopeJointActor final : public JointActor {
public:
    bool dontCreateJoint = false;  ///< It is only for the eye.
    bool enableLengthLimit = false;
    float maxLength = 0;  ///< World units between the ends at which it snaps.

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void Init() override;
    void MakeGroundBody2() override {}
    float GetRadius() const override;
    void FindOverlappingBodies() override;
    Joint* CreateJoint() override;

    void FindEnds();
    SceneObject* End1Transform() const { return _end1_transform; }
    SceneObject* End2Transform() const { return _end2_transform; }
    RigidBody* CastPosition(const Vec3& point, const RigidBody* ignore) const;

private:
    void FollowAnchors();
    void RecordMovement();

    Ref<SceneObject> _end1_transform;
    Ref<SceneObject> _end2_transform;
    bool _need_update_transform1 = true;
    bool _need_update_transform2 = true;
    Vec3 _end1_last_pos;  ///< As last recorded.
    Vec3 _end2_last_pos;
};

}  // namespace pelto
