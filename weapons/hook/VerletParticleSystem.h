#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace pelto {

class FParticle;
class LineRenderer;

/// A cable between two objects, drawn as a line through a chain of swinging knots. It is only for the eye, and
/// stretches as far as its ends move apart.
class VerletParticleSystem final : public Component {
public:
    Template PrefabParticle;
    int CableLength = 10;  ///< Units when slack.
    int NumSegments = 10;
    int SolverIterations = 1;   ///< More make it sag less.
    float SubstepTime = 0.02f;  ///< Seconds.

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

    /// Lays it straight between the two, which it then follows.
    void Connect(SceneObject& start, SceneObject& end);

private:
    void CreateParticles();
    void PreformSubstep(float seconds, const Vec3& gravity);
    void VerletIntegrate(float seconds, const Vec3& gravity);
    void SolveConstraints();
    static void SolveDistanceConstraint(FParticle& a, FParticle& b, float rest);
    void Draw();

    Ref<SceneObject> CableStart;
    Ref<SceneObject> CableEnd;
    std::vector<Ref<FParticle>> Particles;
    Ref<LineRenderer> _lineRenderer;
    float TimeRemainder = 0;
};

}  // namespace pelto
