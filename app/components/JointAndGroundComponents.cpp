/*
 * Registers the component types for joints between castle parts and for the ground, its bounds,
 * gravity and trigger zones.
 */
#include "app/components/Components.h"
#include "castle/ground/EditingAids.h"
#include "castle/ground/GroundPlatform.h"
#include "castle/ground/PlatformBounds.h"
#include "castle/ground/RemoveOnFall.h"
#include "castle/ground/SceneGravity.h"
#include "castle/ground/SceneVelocity.h"
#include "castle/ground/TriggerZone.h"
#include "castle/joints/FixedJointActor.h"
#include "castle/joints/JointConnection.h"
#include "castle/joints/RopeJointActor.h"

namespace pelto {

void RegisterJointAndGroundComponents() {
    PELTO_COMPONENT(FixedJointActor);
    // FixedVisualJointActor and JointActor have no header of their own name among the includes;
    // they are declared in headers reached from those above.
    PELTO_COMPONENT(FixedVisualJointActor);
    PELTO_COMPONENT(JointActor);
    PELTO_COMPONENT(JointConnection);
    PELTO_COMPONENT(RopeJointActor);
    PELTO_COMPONENT(GroundPlatform);
    PELTO_COMPONENT(PlatformBounds);
    PELTO_COMPONENT(RemoveOnFall);
    // The same holds for this type and for ScaleFromGround, so the list of includes cannot be
    // matched one to one with the list of names.
    PELTO_COMPONENT(RigidbodyConstraintRemover);
    PELTO_COMPONENT(ScaleFromGround);
    PELTO_COMPONENT(SceneGravity);
    PELTO_COMPONENT(SceneVelocity);
    PELTO_COMPONENT(TriggerZone);
}

}  // namespace pelto
