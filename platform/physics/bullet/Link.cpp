/*
 * Makes the Bullet constraint for a joint's settings and ties it to the actors at its ends. A link
 * enters the lists of its actors and of the world when constructed, and Detach takes it out of
 * them once, whether Cut or the destructor comes first. Cut also notes the joint in the world.
 * PrepareSubstep has to run before a solve, since it turns forces into the impulses that Bullet
 * compares with.
 */
#include "platform/physics/bullet/Link.h"

#include "platform/physics/bullet/Actor.h"
#include "platform/physics/bullet/Convert.h"
#include "platform/physics/bullet/LengthLimitConstraint.h"
#include "platform/physics/bullet/PhysicsWorld.h"

namespace pelto {
namespace {

/// With the ten that contacts get, a cantilever of five welded planks sags seventeen times as far.
constexpr int JointIterations = 100;

float FiniteOrZero(float value) {
    return std::isfinite(value) ? value : 0;
}

struct ConstraintMaker {
    btRigidBody& body;
    btRigidBody& connected;
    btTransform frame;
    btTransform connectedFrame;

    std::unique_ptr<btTypedConstraint> operator()(const Weld&) const {
        return std::make_unique<btFixedConstraint>(body, connected, frame, connectedFrame);
    }

    std::unique_ptr<btTypedConstraint> operator()(const Hinge& hinge) const {
        auto constraint = std::make_unique<btHingeConstraint>(body, connected, frame, connectedFrame);
        if (hinge.useLimits) {
            constraint->setLimit(glm::radians(FiniteOrZero(hinge.minAngle)),
                                 glm::radians(FiniteOrZero(hinge.maxAngle)));
        }
        // The motor starts with no impulse to spend; PrepareSubstep gives it its strength.
        constraint->enableAngularMotor(hinge.useMotor, glm::radians(FiniteOrZero(hinge.motorTargetVelocity)), 0);
        return constraint;
    }

    std::unique_ptr<btTypedConstraint> operator()(const Tether& tether) const {
        // A negative length becomes 0; an infinite one, or one that is not a number, becomes
        // Pose::Farthest.
        const float length = std::isfinite(tether.length) ? std::max(tether.length, 0.0f) : Pose::Farthest;
        return std::make_unique<LengthLimitConstraint>(body, connected, frame.getOrigin(), connectedFrame.getOrigin(),
                                                       length);
    }
};

}  // namespace

Link::Link(PhysicsWorld& world, Joint& joint, Actor& actor, Actor* connected, const LinkSettings& settings)
    : _world(world), _joint(joint), _ends{&actor}, _settings(settings) {
    // Bedrock stands for the world, so its frame is used as it is, in world coordinates.
    const ConstraintMaker maker{
        actor.Body(), connected ? connected->Body() : world.Bedrock(), actor.ToBodyFrame(settings.frame),
        connected ? connected->ToBodyFrame(settings.connectedFrame) : ToBullet(settings.connectedFrame)};
    _constraint = std::visit(maker, settings.kind);
    // With the usual ten contact iterations this makes StackingSolver's stride 10, so contacts are
    // solved in every tenth round.
    _constraint->setOverrideNumSolverIterations(JointIterations);
    if (connected) {
        _ends.push_back(connected);
    }
    for (Actor* end : _ends) {
        end->Links().push_back(this);
    }
    // Between two things that cannot move there is nothing to solve.
    if (!std::ranges::all_of(_ends, &Actor::IsFixed)) {
        world.AddConstraint(*_constraint, settings.collide);
    }
    world.Add(*this);
    WakeEnds();
}

Link::~Link() {
    Detach();
}

void Link::Cut() {
    Detach();
    _world.NoteCut(_joint);
}

void Link::Detach() {
    if (_ends.empty()) {
        return;
    }
    // Must come before the exchange, which empties the list that WakeEnds walks.
    WakeEnds();
    for (Actor* end : std::exchange(_ends, {})) {
        std::erase(end->Links(), this);
    }
    _world.Engine().removeConstraint(_constraint.get());
    _world.Remove(*this);
}

void Link::WakeEnds() {
    for (Actor* end : _ends) {
        end->Wake();
    }
}

void Link::PrepareSubstep(float seconds) {
    // Zero, a negative force or not a number leaves Bullet's threshold alone. A force of 600 over
    // 0.01 s becomes an impulse of 6.
    if (_settings.breakForce > 0) {
        _constraint->setBreakingImpulseThreshold(_settings.breakForce * seconds);
    }
    if (const Hinge* hinge = std::get_if<Hinge>(&_settings.kind)) {
        // The cast holds because ConstraintMaker makes a btHingeConstraint for a Hinge.
        static_cast<btHingeConstraint&>(*_constraint)
            .setMaxMotorImpulse(std::abs(FiniteOrZero(hinge->motorForce)) * seconds);
    }
}

}  // namespace pelto
