#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace pelto {

/// Bullet's sequential-impulse solver, changed so that tall stacks stand still.
///
/// The stock solver forgets friction between steps and pushes out every overlap, however small.
/// Together these make a ten-storey tower creep until it falls. It also bounds the work of a substep, however many
/// contacts an island has.
class StackingSolver final : public btSequentialImpulseConstraintSolver {
public:
    /// Makes room for a whole castle coming down. Grown on demand, the pools would be copied into fresh memory in the
    /// middle of the collapse, at the substep that first passes their size, and that frame would cost half as much
    /// again.
    StackingSolver() {
        m_tmpSolverBodyPool.reserve(RoomForBodies);
        m_tmpSolverContactConstraintPool.reserve(RoomForContacts);
        m_orderTmpConstraintPool.reserve(RoomForContacts);
        m_tmpSolverContactFrictionConstraintPool.reserve(FrictionRowsPerContact * RoomForContacts);
        m_orderFrictionConstraintPool.reserve(FrictionRowsPerContact * RoomForContacts);
    }

    /// The world settings that this solver depends on.
    static void Configure(btContactSolverInfo& info) {
        info.m_numIterations = 10;
        info.m_warmstartingFactor = 1;
        info.m_splitImpulse = true;
        info.m_splitImpulsePenetrationThreshold = 0;  // The default inflates impulses by up to 12 %.
        info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_DISABLE_VELOCITY_DEPENDENT_FRICTION_DIRECTION;
        info.m_solverMode |= SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS;
    }

protected:
    btScalar solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int bodyCount,
                                               btPersistentManifold** manifolds, int manifoldCount,
                                               btTypedConstraint** joints, int jointCount,
                                               const btContactSolverInfo& info, btIDebugDraw* draw) override {
        btContactSolverInfo budgeted = info;
        budgeted.m_numIterations = btClamped(ContactPassBudget / btMax(1, m_tmpSolverContactConstraintPool.size()),
                                             FewestIterations, info.m_numIterations);
        return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyIterations(
            bodies, bodyCount, manifolds, manifoldCount, joints, jointCount, budgeted, draw);
    }

    void convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) override {
        _distances.clear();
        for (int i = 0; i < count; ++i) {
            SoftenContacts(*manifolds[i], info.m_timeStep);
        }
        btSequentialImpulseConstraintSolver::convertContacts(manifolds, count, info);
        for (const auto& [point, distance] : _distances) {
            point->m_distance1 = distance;
        }
        WarmStartFriction();
    }

    btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int bodyCount,
                                  btPersistentManifold** manifolds, int manifoldCount, btTypedConstraint** joints,
                                  int jointCount, const btContactSolverInfo& info, btIDebugDraw* draw) override {
        if (iteration == 0) {
            ShuffleContacts();
        }
        // Joints ask for more iterations than contacts get. Those of the contacts are spread among them: left to the
        // start, they would never learn of the load that the joints pass on, and whatever holds a crane would creep.
        const int stride = btMax(1, m_maxOverrideNumSolverIterations / info.m_numIterations);
        const bool withContacts = (iteration + 1) % stride == 0;
        btContactSolverInfo round = info;
        round.m_numIterations = withContacts ? iteration + 1 : 0;
        const btScalar residual = btSequentialImpulseConstraintSolver::solveSingleIteration(
            iteration, bodies, bodyCount, manifolds, manifoldCount, joints, jointCount, round, draw);
        if (!withContacts) {
            return SIMD_INFINITY;
        }
        ReleaseUnloadedFriction();
        return residual;
    }

private:
    /// A castle of 300 blocks coming down with 300 chunks touches some 500 bodies at some 2500 points at once.
    static constexpr int RoomForBodies = 1024;
    static constexpr int RoomForContacts = 4096;
    static constexpr int FrictionRowsPerContact = 2;
    /// An island's contacts times the passes over them, in one substep. An island of more than 1000 contacts gets
    /// fewer than the usual ten passes, so that a castle coming down all at once costs a frame little more than its
    /// rubble does later. A stack that stands needs few passes from its warm start, and a falling one is too busy for
    /// the difference to show.
    static constexpr int ContactPassBudget = 10000;
    static constexpr int FewestIterations = 3;
    /// Share of the last step's friction impulse that the next step starts from.
    static constexpr btScalar FrictionMemory = 0.9f;
    /// Overlap in world units that is left alone. Correcting it makes resting blocks jitter.
    static constexpr btScalar AllowedOverlap = 0.02f;
    /// Bounds, in units/s², how fast a remembered impulse grows, so that weight is remembered but an
    /// impact is not replayed. At 50 a heavy block ploughs through a stack.
    static constexpr btScalar MaxImpulseRise = 100;

    struct TrueDistance {
        btManifoldPoint* point;
        btScalar distance;
    };

    static btScalar MassOf(const btCollisionObject* object) {
        const btRigidBody* body = btRigidBody::upcast(object);
        return body && body->getInvMass() > 0 ? 1 / body->getInvMass() : 0;
    }

    void SoftenContacts(btPersistentManifold& manifold, btScalar step) {
        const btScalar rise = btMax(MassOf(manifold.getBody0()), MassOf(manifold.getBody1())) * MaxImpulseRise * step;
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            btManifoldPoint& point = manifold.getContactPoint(i);
            _distances.push_back({&point, point.m_distance1});
            if (point.m_distance1 < 0) {
                point.m_distance1 = btMin(btScalar(0), point.m_distance1 + AllowedOverlap);
            }
            // m_prevRHS survives contact updates and is otherwise unused here: it holds the last warm start.
            point.m_appliedImpulse = btMin(point.m_appliedImpulse, point.m_prevRHS + rise);
            point.m_prevRHS = point.m_appliedImpulse;
        }
    }

    /// Solved in the same order every time, a tower is always nudged the same way, and a slender one sways for ever.
    /// The base class can shuffle too, but parts each contact from its friction. The sequence is the same in every
    /// world.
    void ShuffleContacts() {
        const int count = m_tmpSolverContactConstraintPool.size();
        for (int i = 1; i < count; ++i) {
            m_orderTmpConstraintPool.swap(i, btRandInt2(i + 1));
        }
        for (int i = 0; i < count; ++i) {
            const int friction = m_tmpSolverContactConstraintPool[m_orderTmpConstraintPool[i]].m_frictionIndex;
            m_orderFrictionConstraintPool[2 * i] = friction;
            m_orderFrictionConstraintPool[2 * i + 1] = friction + 1;
        }
    }

    void WarmStartFriction() {
        for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
            const btSolverConstraint& contact = m_tmpSolverContactConstraintPool[i];
            const auto& point = *static_cast<btManifoldPoint*>(contact.m_originalContactPoint);
            const btScalar limit = contact.m_friction * contact.m_appliedImpulse;
            SetFriction(contact, btClamped(point.m_appliedImpulseLateral1 * FrictionMemory, -limit, limit),
                        btClamped(point.m_appliedImpulseLateral2 * FrictionMemory, -limit, limit));
        }
    }

    /// The base class skips the friction of a point that bears no load, which would leave its warm start applied.
    void ReleaseUnloadedFriction() {
        for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
            const btSolverConstraint& contact = m_tmpSolverContactConstraintPool[i];
            if (contact.m_appliedImpulse <= 0) {
                SetFriction(contact, 0, 0);
            }
        }
    }

    void SetFriction(const btSolverConstraint& contact, btScalar first, btScalar second) {
        SetImpulse(m_tmpSolverContactFrictionConstraintPool[contact.m_frictionIndex], first);
        SetImpulse(m_tmpSolverContactFrictionConstraintPool[contact.m_frictionIndex + 1], second);
    }

    void SetImpulse(btSolverConstraint& row, btScalar impulse) {
        const btScalar change = impulse - row.m_appliedImpulse;
        if (change == 0) {
            return;
        }
        row.m_appliedImpulse = impulse;
        btSolverBody& a = m_tmpSolverBodyPool[row.m_solverBodyIdA];
        btSolverBody& b = m_tmpSolverBodyPool[row.m_solverBodyIdB];
        a.internalApplyImpulse(row.m_contactNormal1 * a.internalGetInvMass(), row.m_angularComponentA, change);
        b.internalApplyImpulse(row.m_contactNormal2 * b.internalGetInvMass(), row.m_angularComponentB, change);
    }

    std::vector<TrueDistance> _distances;
};

}  // namespace pelto
