/*
 * Applies a force to the bodies around it that varies with time since enabling and with nearness
 * to the centre. `OnPhysicsStep` keeps the time and picks the steps that act, and `Affect` works
 * on one object found in range. Destroying blocks is separate: it goes through the trigger and
 * `Hit`, whether or not the force is still running.
 */
#include "castle/forces/BlackHoleForceCurves.h"

#include "castle/blocks/CastleBlock.h"
#include "castle/blocks/HealthPoints.h"
#include "castle/forces/PhysicsUtils.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace pelto {
namespace {

constexpr float AngularDragShare = 0.1f;

}  // namespace

void BlackHoleForceCurves::Describe(Fields& fields) {
    fields("step", step);
    fields("crushStep", crushStep);
    fields("ForceRadius", ForceRadius);
    fields("ForceMultiplier", ForceMultiplier);
    fields("ForceCurve", ForceCurve);
    fields("ForceMode", ForceMode);
    fields("GraphTimeMultiplier", GraphTimeMultiplier);
    fields("GraphIntensityMultiplier", GraphIntensityMultiplier);
    fields("IsLoop", IsLoop);
    fields("UseDistanceScale", UseDistanceScale);
    fields("DistanceScaleCurve", DistanceScaleCurve);
    fields("UseUPVector", UseUPVector);
    fields("DragCurve", DragCurve);
    fields("DragGraphTimeMultiplier", DragGraphTimeMultiplier);
    fields("DragGraphIntensityMultiplier", DragGraphIntensityMultiplier);
}

void BlackHoleForceCurves::OnEnable() {
    startTime = Clock::Now();
    canUpdate = true;
    forceAdditionalMultiplier = 1;
}

void BlackHoleForceCurves::OnPhysicsStep() {
    const float elapsed = Clock::Now() - startTime;
    ++_step;
    // Counted up before the test, so a `step` of 3 acts at the 3rd, 6th and 9th physics steps.
    if (canUpdate && step > 0 && _step % step == 0) {
        for (const Collider* collider :
             Physics::OverlapSphere(Position(), ForceRadius, PhysicsUtils::CastleAndChunks())) {
            Affect(collider->Object(), elapsed);
        }
    }
    // Checked after acting, so the step that completes the pass still applies the curve's end
    // value.
    if (elapsed < GraphTimeMultiplier) {
        return;
    }
    if (IsLoop) {
        startTime = Clock::Now();
    } else {
        canUpdate = false;
    }
}

void BlackHoleForceCurves::Affect(SceneObject& object, float elapsed) const {
    auto* block = object.Get<CastleBlock>();
    // This runs only on steps that act at all: with `step` 2 and `crushStep` 3, joints break at
    // every 6th step. It comes before the body check, so a block without a body loses its joints
    // too.
    if (crushStep > 0 && _step % crushStep == 0 && block && !block->HasBeenDestroyed()) {
        block->DestroyJoints();
    }
    auto* body = object.Get<RigidBody>();
    if (!body) {
        return;
    }
    const Vec3 offset = object.Position() - Position();
    // At distance 2 in a radius of 5 this is 0.6. With `UseUPVector`, an object 0.5 above the
    // centre has that halved to 0.3, and one a unit or more above gets nothing.
    const float nearness = (1 - Length(offset) / ForceRadius) * (UseUPVector ? 1 - Clamp01(offset.y) : 1);
    // The factor compounds, as it multiplies the current scale: 0.9 leaves 0.81 after two acting
    // steps.
    if (UseDistanceScale) {
        object.SetLocalScale(object.LocalScale() * Evaluate(DistanceScaleCurve, nearness));
    }
    // The curve is eased: by default, a quarter of the way through the pass gives 0.15625, not
    // 0.25.
    const float strength = Evaluate(ForceCurve, elapsed / GraphTimeMultiplier) * GraphIntensityMultiplier *
                           ForceMultiplier * forceAdditionalMultiplier;
    body->AddForce((UseUPVector ? Axis::Up : Normalized(offset)) * nearness * strength, ForceMode);
    if (DragGraphTimeMultiplier > 0) {
        body->SetDrag(Evaluate(DragCurve, elapsed / DragGraphTimeMultiplier) * DragGraphIntensityMultiplier);
        body->SetAngularDrag(body->Drag() * AngularDragShare);
    }
}

void BlackHoleForceCurves::OnTriggerEnter(Collider& other) {
    Hit(other.Object());
}

void BlackHoleForceCurves::Hit(SceneObject& object) {
    auto* block = object.Get<CastleBlock>();
    if (block && block->HP() && !block->HasBeenDestroyed()) {
        block->ScoreDamage(block->HP()->hp, block->Position());
        block->DestroyBlock();
    }
}

}  // namespace pelto
