#pragma once

#include "castle/blocks/ICrushListener.h"
#include "platform/scene/Component.h"

namespace pelto {

class Joint;
class JointActor;
class RigidBody;

/// The note on a body that a joint holds it. Both bodies of a joint carry one, and the game finds and breaks joints
/// through them.
class JointConnection final : public Component, public ICrushListener {
public:
    Ref<Joint> joint;
    Ref<JointActor> actor;
    Ref<RigidBody> otherBody;  ///< Null for a joint to the world.
    bool notify = false;       ///< Tell the `IConnectionDestroyListener`s when it breaks.
    bool delayed = false;      ///< Comes with a template; its joint is made when the castle has risen.

    static JointConnection& CreateConnection(RigidBody& from, RigidBody* to, Joint* joint, JointActor* actor,
                                             bool notify, bool delayed);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnCrushed() override { DestroyConnection(); }

    void Init(Joint* newJoint, RigidBody* other, JointActor* placer, bool notifies, bool isDelayed);
    /// Removes the joint, its placer and the records on both bodies, at once, and wakes the partner.
    void DestroyConnection();
    void CreateDelayedJoint();

private:
    void ReleasePartner() const;
};

}  // namespace pelto
