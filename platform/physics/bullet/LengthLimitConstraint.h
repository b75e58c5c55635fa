#pragma once

#include <btBulletDynamicsCommon.h>

namespace pelto {

/// Keeps two anchors within a distance of each other, with one solver row that can only pull.
///
/// A chain of links stretches by a fifth under load, and Bullet's six-axis limit is a box rather than a sphere.
class LengthLimitConstraint final : public btTypedConstraint {
public:
    LengthLimitConstraint(btRigidBody& a, btRigidBody& b, const btVector3& pivotA, const btVector3& pivotB,
                          btScalar length)
        : btTypedConstraint(CONTACT_CONSTRAINT_TYPE, a, b), _pivotA(pivotA), _pivotB(pivotB), _length(length) {}

    void getInfo1(btConstraintInfo1* info) override {
        info->m_numConstraintRows = Span().fuzzyZero() ? 0 : 1;
        info->nub = 0;
    }

    void getInfo2(btConstraintInfo2* info) override {
        const btVector3 span = Span();
        const btVector3 direction = span.normalized();
        const btVector3 turnA = (m_rbA.getWorldTransform().getBasis() * _pivotA).cross(direction);
        const btVector3 turnB = (m_rbB.getWorldTransform().getBasis() * _pivotB).cross(direction);
        for (int axis = 0; axis < 3; ++axis) {
            info->m_J1linearAxis[axis] = direction[axis];
            info->m_J1angularAxis[axis] = turnA[axis];
            info->m_J2linearAxis[axis] = -direction[axis];
            info->m_J2angularAxis[axis] = -turnB[axis];
        }
        // Slack may be used up within one step, and no faster: the rope goes taut without overshooting.
        const btScalar stretch = span.length() - _length;
        info->m_constraintError[0] = stretch * info->fps * (stretch > 0 ? info->erp : 1);
        info->m_lowerLimit[0] = 0;
        info->m_upperLimit[0] = SIMD_INFINITY;
    }

    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    btVector3 Span() const { return m_rbB.getWorldTransform() * _pivotB - m_rbA.getWorldTransform() * _pivotA; }

    btVector3 _pivotA;
    btVector3 _pivotB;
    btScalar _length;
};

}  // namespace pelto
