#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace pelto {

class Joint;
class JointConnection;
class RigidBody;

/// Sits where two bodies meet, and joins them once the castle has risen. The bodies are named by the level file or else
/// found around it. Its object goes when the joint breaks, or when it cannot tell which bodies are meant.
class JointActor : public Component {
public:
    struct JointSlots {
        std::array<Ref<RigidBody>, 2> slots;
        int Length = 2;  ///< How many are in use.

        RigidBody* First() const { return slots[0]; }
        RigidBody* Second() const { return slots[1]; }
        /// These look only at the slots in use.
        void NullAll();
        void AddUniqueBody(RigidBody* body);
        bool Contains(const RigidBody* body) const;
        int EmptyCount() const;
        void Swap() { std::swap(slots[0], slots[1]); }
    };

    Ref<RigidBody> fromRigidbody;
    Ref<RigidBody> toRigidbody;
    JointSlots slots;
    int id = -1;
    bool enableCollision = false;  ///< Between the joined bodies.
    LayerMask mask;                ///< Where bodies are looked for; empty for the castle and the ground.
    float radiusMultiplier = 1;
    bool removeConstraints = true;
    bool wallJoint = false;  ///< Joins one body to the world.
    bool notifyConnectionDestroyed = false;
    Ref<JointConnection> jointConnection;
    bool dontSerialize = false;  ///< For level editors.
    bool kinematic = false;      ///< Only for show, as in a replay.
    bool weak_joint = false;     ///< The hook does not drag partners along it.

    void Describe(Fields& fields) override;

    virtual void Init();
    void ReInit();
    void Attach();
    void LookUpTargets();
    /// Makes the joint sit on the castle's body rather than on the ground's.
    virtual void MakeGroundBody2();
    void SetUpConstraints();
    virtual float GetRadius() const;
    virtual void FindOverlappingBodies();
    virtual Joint* CreateJoint() { return nullptr; }

    /// Gives a piece of ground a body that joints can hold on to.
    static RigidBody& AddRigidbodyTo(SceneObject& ground);

protected:
    /// Null for scenery other than ground.
    static RigidBody* BodyToJoin(Collider& collider);

    Ref<Joint> _joint;

private:
    bool _initialized = false;
};

}  // namespace pelto
