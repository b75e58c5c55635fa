/*
 * Keeps a record on each body that a joint holds, and keeps the block's joint count in step with
 * the records. A joint is broken through any of its records: that removes the placer, the
 * partner's record, the joint and the record itself, then tells the listeners if asked to. Records
 * that arrive without a joint get a weld from `CreateDelayedJoint`, which also hands it to the
 * partner's record. The shared joint is what ties two records together.
 */
#include "castle/joints/JointConnection.h"

#include "castle/blocks/CastleBlock.h"
#include "castle/joints/IConnectionDestroyListener.h"
#include "castle/joints/JointActor.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/RigidBody.h"

namespace pelto {

JointConnection& JointConnection::CreateConnection(RigidBody& from, RigidBody* to, Joint* joint, JointActor* actor,
                                                   bool notify, bool delayed) {
    JointConnection& connection = from.Object().Add<JointConnection>();
    connection.Init(joint, to, actor, notify, delayed);
    return connection;
}

void JointConnection::Describe(Fields& fields) {
    fields("otherBody", otherBody);
    fields("notify", notify);
    fields("delayed", delayed);
}

// Records are counted, not joints: a weld between two blocks adds one to each, and a delayed
// record counts before its joint exists.
void JointConnection::OnCreate() {
    if (auto* block = Get<CastleBlock>()) {
        block->SetJointCount(block->JointCount() + 1);
    }
}

void JointConnection::OnDestroy() {
    if (auto* block = Get<CastleBlock>()) {
        block->SetJointCount(block->JointCount() - 1);
    }
}

void JointConnection::Init(Joint* newJoint, RigidBody* other, JointActor* placer, bool notifies, bool isDelayed) {
    joint = newJoint;
    otherBody = other;
    actor = placer;
    notify = notifies;
    delayed = isDelayed;
    if (placer) {
        // The placer remembers only the latest record, so for a pair it is the second body's.
        // Either would do, since breaking one takes the other along.
        placer->jointConnection = this;
    }
}

void JointConnection::DestroyConnection() {
    // Callers walk lists of records, and breaking an earlier one may have taken this one with it.
    if (!IsAlive()) {
        return;
    }
    if (actor) {
        // The link is cleared first, so a placer that still gets an update, such as a rope
        // checking its length, finds nothing left to break.
        actor->jointConnection = nullptr;
        actor->Object().Destroy();
    }
    if (joint) {
        // Must come before the joint is removed, because the partner's record is recognised by
        // that joint. The check for a joint matters too: a null one would match every record of
        // the partner that still waits for its own.
        ReleasePartner();
        joint->RemoveImmediate();
    }
    RemoveImmediate();
    if (notify) {
        for (IConnectionDestroyListener* listener : Object().FindAll<IConnectionDestroyListener>()) {
            listener->ConnectionDestroyed();
        }
    }
}

void JointConnection::ReleasePartner() const {
    if (!otherBody) {
        return;
    }
    for (JointConnection* record : otherBody->Object().GetAll<JointConnection>()) {
        // Comparing joints rather than bodies spares any other joint between the same two bodies.
        if (record != this && record->joint.Get() == joint.Get()) {
            record->RemoveImmediate();
        }
    }
    // A sleeping body would not notice that its support has gone, and would stay hanging in the
    // air.
    otherBody->WakeUp();
}

void JointConnection::CreateDelayedJoint() {
    RigidBody* body = Get<RigidBody>();
    // A pair with a missing or inactive side is never joined, and this record goes, which also
    // lowers the block's joint count.
    if (!body || !otherBody || !Object().IsActiveSelf() || !otherBody->Object().IsActiveSelf()) {
        DestroyConnection();
        return;
    }
    // When both records of a pair are delayed, the first has made the joint for both.
    if (joint) {
        return;
    }
    const Collider* collider = Object().Find<Collider>();
    if (!collider) {
        Log::Info("No collider was found on the first object.");
        return;
    }
    joint = Object().Add<FixedJoint>();
    joint->SetConnectedBody(otherBody);
    // The weld sits on the side that faces the partner. With bounds from (0, 0, -1) to (2, 2, 1)
    // and the partner at (5, 1, 0), the anchor is at (2, 1, 0) in the world.
    joint->SetAnchor(Object().ToLocal(collider->WorldBounds().ClosestPoint(otherBody->Position())));
    // Sharing the joint lets it be broken from the partner's side as well, and makes the partner's
    // own call return early.
    for (JointConnection* record : otherBody->Object().GetAll<JointConnection>()) {
        if (record->otherBody.Get() == body) {
            record->joint = joint;
        }
    }
}

}  // namespace pelto
