/*
 * Ties two bodies together with a joint that limits their distance, and moves the rope's two ends
 * along with them. `Init` finds the ends before the base class looks for bodies, because the
 * search is made around each end. The first slot belongs to End1 and the second to End2
 * throughout. After that each late update moves the ends, records them if they have moved enough,
 * and snaps an overstretched rope through its connection record.
 */
#include "castle/joints/RopeJointActor.h"

#include "battle/recordings/TimelineRecorder.h"
#include "castle/joints/JointConnection.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LengthLimitJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"

namespace pelto {
namespace {

constexpr float RecordedMove = 0.1f;  ///< World units.

}  // namespace

void RopeJointActor::Describe(Fields& fields) {
    JointActor::Describe(fields);
    fields("dontCreateJoint", dontCreateJoint);
    fields("enableLengthLimit", enableLengthLimit);
    fields("maxLength", maxLength);
}

void RopeJointActor::OnLateUpdate() {
    // A rope without a joint, whether kinematic, only for the eye or already broken, is left where
    // it is: not moved, recorded or snapped.
    if (!_joint) {
        return;
    }
    // Comes first because both the recording and the length check read the positions of the ends.
    FollowAnchors();
    RecordMovement();
    // The rope snaps only beyond the limit: with a `maxLength` of 5 it holds at 5 and breaks at
    // 5.01.
    if (enableLengthLimit && jointConnection &&
        Distance(_end1_transform->Position(), _end2_transform->Position()) > maxLength) {
        jointConnection->DestroyConnection();
    }
}

void RopeJointActor::OnDestroy() {
    // A kinematic rope is only shown, so its end is no event to record.
    if (!kinematic) {
        TimelineRecorder::Note(TimelineEventType::RopeDestroy, id);
    }
}

void RopeJointActor::RecordMovement() {
    TimelineRecorder* recorder = TimelineRecorder::Active();
    const Vec3 end1 = _end1_transform->Position();
    const Vec3 end2 = _end2_transform->Position();
    // Measured from the last recorded place, not from the last frame, so slow drift adds up: at
    // 0.04 a frame, the third frame reaches 0.12 and is recorded.
    if (recorder && std::max(Distance(end1, _end1_last_pos), Distance(end2, _end2_last_pos)) > RecordedMove) {
        recorder->RecordRope(*this);
        _end1_last_pos = end1;
        _end2_last_pos = end2;
    }
}

void RopeJointActor::Init() {
    FindEnds();
    // Everything below reads both ends without a check, so a rope that lacks one stops here and
    // never gets a joint.
    if (!_end1_transform || !_end2_transform) {
        Log::Error("The rope ", Name(), " needs the children End1 and End2");
        return;
    }
    for (const SceneObject* end : {End1Transform(), End2Transform()}) {
        if (auto* marker = end->Get<MeshRenderer>()) {
            marker->SetEnabled(false);
        }
    }
    if (!kinematic) {
        JointActor::Init();
    }
}

float RopeJointActor::GetRadius() const {
    // The width of End2 serves for the search at both ends: a scale of 0.6 gives a radius of 0.3.
    return radiusMultiplier * _end2_transform->WorldScale().x / 2;
}

// Each end is searched on its own and takes the first body found, so a crowd of bodies is not
// ambiguous as it is in the base class. An end that finds none falls back on its own body; if it
// has none either, the slot stays empty and `Attach` removes the rope.
void RopeJointActor::FindOverlappingBodies() {
    if (!slots.First()) {
        // The other slot's body is passed over, so that the rope does not tie a body to itself.
        RigidBody* found = CastPosition(_end1_transform->Position(), slots.Second());
        slots.slots[0] = found ? found : _end1_transform->Get<RigidBody>();
        // An end that holds on to its own body must not be moved to the anchor, since the anchor
        // already goes where that body goes. For a body named by the level file the flag keeps its
        // initial true.
        _need_update_transform1 = found != nullptr;
    }
    if (!slots.Second()) {
        RigidBody* found = CastPosition(_end2_transform->Position(), slots.First());
        slots.slots[1] = found ? found : _end2_transform->Get<RigidBody>();
        _need_update_transform2 = found != nullptr;
    }
}

Joint* RopeJointActor::CreateJoint() {
    if (dontCreateJoint) {
        return nullptr;
    }
    // The anchors below pair the first body with End1 and the second with End2, so swapping the
    // slots, as the base class does for ground, would cross them.
    RigidBody& first = *slots.First();
    RigidBody* second = slots.Second();
    const Vec3 start = _end1_transform->Position();
    const Vec3 end = _end2_transform->Position();
    auto& joint = first.Object().Add<LengthLimitJoint>();
    joint.SetConnectedBody(second);
    joint.SetAnchor(first.Object().ToLocal(start));
    // Without a second body the anchor is a point in the world, so it is not converted.
    joint.SetConnectedAnchor(second ? second->Object().ToLocal(end) : end);
    joint.SetEnableCollision(enableCollision);
    // The joint's limit is the starting distance, 5 for ends at (0, 0, 0) and (3, 4, 0). The field
    // `maxLength` plays no part here; it only decides when the rope snaps.
    joint.SetMaxLength(Distance(start, end));
    JointConnection::CreateConnection(first, second, &joint, this, notifyConnectionDestroyed, false);
    if (second) {
        JointConnection::CreateConnection(*second, &first, &joint, this, notifyConnectionDestroyed, false);
    }
    return &joint;
}

void RopeJointActor::FindEnds() {
    if (!_end1_transform || !_end2_transform) {
        _end1_transform = Object().At("End1");
        _end2_transform = Object().At("End2");
    }
    // Starting from the present places keeps a rope that has not moved out of the recording.
    if (_end1_transform && _end2_transform) {
        _end1_last_pos = _end1_transform->Position();
        _end2_last_pos = _end2_transform->Position();
    }
}

RigidBody* RopeJointActor::CastPosition(const Vec3& point, const RigidBody* ignore) const {
    for (Collider* collider : Physics::OverlapSphere(point, GetRadius(), mask)) {
        if (RigidBody* body = BodyToJoin(*collider); body && body != ignore) {
            return body;
        }
    }
    return nullptr;
}

void RopeJointActor::FollowAnchors() {
    if (_need_update_transform1) {
        _end1_transform->SetPosition(_joint->WorldAnchor());
    }
    // When the joint has no connected body, End2 is tied to a fixed point and can stay where it
    // is.
    if (_need_update_transform2 && _joint->ConnectedBody()) {
        _end2_transform->SetPosition(_joint->WorldConnectedAnchor());
    }
}

}  // namespace pelto
