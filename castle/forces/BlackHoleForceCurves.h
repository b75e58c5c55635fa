#pragma once

#include "castle/forces/Curve.h"
#include "platform/physics/RigidBody.h"

namespace pelto {

/// A force field whose strength follows a curve over time. Blocks that enter its trigger vanish.
class BlackHoleForceCurves final : public Component {
public:
    int step = 1;       ///< It acts at every so many physics steps; never for 0.
    int crushStep = 0;  ///< Likewise for breaking the joints in range.
    float ForceRadius = 5;
    float ForceMultiplier = 1;  ///< Negative pulls.
    Curve ForceCurve{{0, 0}, {1, 1}};
    pelto::ForceMode ForceMode = pelto::ForceMode::Force;
    float GraphTimeMultiplier = 1;  ///< Seconds of one pass of the force curve.
    float GraphIntensityMultiplier = 1;
    bool IsLoop = false;
    bool UseDistanceScale = false;
    Curve DistanceScaleCurve{{1, 1}};  ///< Factor on an object's scale at each step, by its nearness from 0 to 1.
    bool UseUPVector = false;          ///< Pushes up instead of outwards.
    Curve DragCurve{{0, 0}, {0, 1}};
    float DragGraphTimeMultiplier =
        -1;  ///< Seconds of one pass of the drag curve; unless positive, drag is left alone.
    float DragGraphIntensityMultiplier = -1;
    float forceAdditionalMultiplier = 1;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

    void Hit(SceneObject& object);

private:
    void Affect(SceneObject& object, float elapsed) const;

    bool canUpdate = false;
    float startTime = 0;
    int _step = 0;
};

}  // namespace pelto
