/*
 * Registers the platform's physics component types: the rigid body, its colliders, the joints and
 * the rope.
 */
#include "app/components/Components.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/LengthLimitJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Rope.h"
#include "platform/physics/SphereCollider.h"

namespace pelto {

void RegisterPhysicsComponents() {
    PELTO_COMPONENT(BoxCollider);
    PELTO_COMPONENT(CapsuleCollider);
    // This is the platform's joint. The castle's FixedJointActor is another component, registered
    // with the joints and the ground.
    PELTO_COMPONENT(FixedJoint);
    PELTO_COMPONENT(HingeJoint);
    PELTO_COMPONENT(LengthLimitJoint);
    PELTO_COMPONENT(MeshCollider);
    PELTO_COMPONENT(RigidBody);
    PELTO_COMPONENT(Rope);
    PELTO_COMPONENT(SphereCollider);
}

}  // namespace pelto
