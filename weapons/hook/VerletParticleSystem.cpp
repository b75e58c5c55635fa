/*
 * Simulates a hanging cable as a chain of points and hands their positions to a line renderer.
 * Connect has to come first: it builds the knots if there are none, lays them out and clears the
 * leftover time. From then on each late update pins the two end knots to their objects, runs as
 * many fixed substeps as the elapsed time holds, and redraws. A substep moves the free knots by
 * their own inertia and gravity, then pulls neighbours back towards their rest distance.
 */
#include "weapons/hook/VerletParticleSystem.h"

#include "platform/base/Text.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "weapons/hook/FParticle.h"

namespace pelto {

namespace {

constexpr float CableWidth = 0.3f;
constexpr float ShortestSubstep = 0.005f;  ///< Seconds.
constexpr Color PlainStartColor{0, 1, 1};
constexpr Color PlainEndColor{0, 0, 1};

}  // namespace

void VerletParticleSystem::Describe(Fields& fields) {
    fields("PrefabParticle", PrefabParticle);
    fields("CableLength", CableLength);
    fields("NumSegments", NumSegments);
    fields("SolverIterations", SolverIterations);
    fields("SubstepTime", SubstepTime);
}

void VerletParticleSystem::Connect(SceneObject& start, SceneObject& end) {
    CableStart = start;
    CableEnd = end;
    TimeRemainder = 0;
    // Knots are reused when the cable is connected again, so a later change of NumSegments does
    // not alter their number.
    if (Particles.empty()) {
        CreateParticles();
    }
    for (std::size_t index = 0; index < Particles.size(); ++index) {
        const float share = static_cast<float>(index) / static_cast<float>(Particles.size());
        Particles[index]->Place(Lerp(start.Position(), end.Position(), share));
    }
    Draw();
}

void VerletParticleSystem::CreateParticles() {
    _lineRenderer = Get<LineRenderer>();
    if (!_lineRenderer) {
        _lineRenderer = Object().Add<LineRenderer>();
        _lineRenderer->startColor = PlainStartColor;
        _lineRenderer->endColor = PlainEndColor;
    }
    _lineRenderer->startWidth = _lineRenderer->endWidth = CableWidth;

    // The bound is inclusive because 10 segments need 11 knots, 0 to 10. Without a prefab no knot
    // is made, and OnLateUpdate then returns early.
    for (int index = 0; PrefabParticle && index <= NumSegments; ++index) {
        SceneObject& knot = *Scene::Instantiate(PrefabParticle, Position(), Quat(), &Object());
        knot.SetName(Concat("Particle_0", index));
        FParticle& particle = knot.GetOrAdd<FParticle>();
        // The end knots are not free, so integration and constraints leave them where OnLateUpdate
        // puts them.
        particle.bFree = index != 0 && index != NumSegments;
        Particles.emplace_back(particle);
    }
}

void VerletParticleSystem::OnLateUpdate() {
    if (!CableStart || !CableEnd || Particles.empty()) {
        return;
    }
    Particles.front()->Place(CableStart->Position());
    Particles.back()->Place(Vec3(CableEnd->DrawMatrix()[3]));

    // The floor keeps the loop below finite: a SubstepTime of zero would never use up
    // TimeRemainder.
    const float substep = std::max(SubstepTime, ShortestSubstep);
    // With a substep of 0.02, a frame of 0.05 seconds runs two substeps and carries 0.01 over to
    // the next frame.
    for (TimeRemainder += Clock::Delta(); TimeRemainder > substep; TimeRemainder -= substep) {
        PreformSubstep(substep, Physics::Gravity());
    }
    Draw();
}

void VerletParticleSystem::PreformSubstep(float seconds, const Vec3& gravity) {
    VerletIntegrate(seconds, gravity);
    SolveConstraints();
}

void VerletParticleSystem::VerletIntegrate(float seconds, const Vec3& gravity) {
    for (FParticle* particle : Particles) {
        if (particle->bFree) {
            const Vec3 position = particle->Position();
            // The exchange stores the current position and yields the previous one. Their
            // difference stands in for velocity, so whatever SolveConstraints moved after the last
            // substep feeds into this one.
            const Vec3 step = position - std::exchange(particle->OldPosition, position);
            particle->Object().SetPosition(position + step + gravity * (seconds * seconds));
        }
    }
}

void VerletParticleSystem::SolveConstraints() {
    const float rest = static_cast<float>(CableLength) / static_cast<float>(NumSegments);
    for (int iteration = 0; iteration < SolverIterations; ++iteration) {
        for (std::size_t index = 0; index + 1 < Particles.size(); ++index) {
            SolveDistanceConstraint(*Particles[index], *Particles[index + 1], rest);
        }
    }
}

void VerletParticleSystem::SolveDistanceConstraint(FParticle& a, FParticle& b, float rest) {
    const Vec3 apart = b.Position() - a.Position();
    // The sign follows the stretch: positive pulls the knots together, negative pushes them apart.
    // Two free knots 1.4 apart with a rest of 1 move 0.2 each, while beside a pinned end the free
    // knot takes the whole 0.4.
    const Vec3 correction = Normalized(apart) * (Length(apart) - rest) * (a.bFree && b.bFree ? 0.5f : 1);
    if (a.bFree) {
        a.Object().Translate(correction);
    }
    if (b.bFree) {
        b.Object().Translate(-correction);
    }
}

void VerletParticleSystem::Draw() {
    _lineRenderer->points.clear();
    for (const FParticle* particle : Particles) {
        _lineRenderer->points.push_back(particle->Position());
    }
}

}  // namespace pelto
