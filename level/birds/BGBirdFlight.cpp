/*
 * Flies a bird to a target as a coroutine that resumes once a frame. FlyToPosition replaces any
 * flight under way and starts FlyToTarget, which goes through take-off, an optional climb, the
 * turn and cruise, the approach and a final glide. Up to the glide the bird is moved by forces on
 * its body through Steer; in the glide its pose is set directly. While `paused` is set, the phase
 * timers stand still and Steer does nothing.
 */
#include "level/birds/BGBird.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace pelto {
namespace {

constexpr char FlyState[] = "Base Layer.fly";
constexpr float LongestHesitation = 0.5f;  ///< Seconds before the wings open.
constexpr float CruiseThrust = 70;
constexpr float CruiseDrag = 0.5f;
// At 0.5, a turn takes two seconds.
constexpr float TurnsPerSecond = 0.5f;
/// The sine of the slope above which it climbs before it turns.
constexpr float SteepSlope = 0.5f;

/// Distances from the target, in bird sizes.
constexpr float BrakingDistance = 5;
constexpr float ApproachDistance = 1.5f;
constexpr float LandingDistance = 0.5f;
constexpr float TouchDownDistance = 0.05f;
constexpr float ProbeLength = 0.15f;

constexpr float GlideSmoothing = 0.5f;  ///< Seconds.
constexpr float LongestGlide = 2;
constexpr float LevellingsPerSecond = 4;

Quat Levelled(const Quat& rotation) {
    // Keeps the heading and drops pitch and roll.
    return FromEuler({0, ToEuler(rotation).y, 0});
}

Quat Blend(const Quat& from, const Quat& to, float t) {
    // The clamp holds the result at `to` once t passes 1, since the callers let their timers run
    // on.
    return glm::slerp(from, to, Clamp01(t));
}

}  // namespace

void BGBird::FlyToPosition(const Vec3& target) {
    // A flight still running would go on steering against the new one, and a delayed wing beat
    // from it could still fire.
    StopRoutines();
    Tween::CancelAll(Object());
    Tween::After(*this, _fly_immediately ? 0 : CosmeticRandom::Range(0.0f, LongestHesitation), [this] {
        Init();
        if (anim && anim->IsRunning()) {
            anim->Play(FlyState);
            Animate("flying", true);
        }
    });
    Body().SetUseGravity(false);
    // Starts at once, yet FlyToTarget waits for the fly state, so the hesitation above also delays
    // the take-off.
    StartRoutine(FlyToTarget(target));
    _current_x_distance = target.x;
}

Routine BGBird::FlyToTarget(Vec3 target) {
    const float size = controller.bird_scale;
    const auto elapsed = [this] { return paused ? 0 : Clock::Delta(); };
    const auto towards = [this](const Vec3& point) { return LookRotation(point - Position()); };
    // Also refreshes distanceToTarget, which the braking test below reads.
    const auto remaining = [&] { return distanceToTarget = Distance(target, Position()); };

    BeginFlight();
    while (!anim || anim->StateName() != FlyState) {
        co_await NextFrame();
    }
    // A single push, twice as strong upwards as forwards. It is applied once, so unlike the thrust
    // in Steer it is not scaled by frame time.
    Body().AddForce((Object().Forward() + 2.0f * Object().Up()) * fly_speed * size);
    for (float t = 0; !_fly_immediately && t < CosmeticRandom::Range(0.8f, 1.0f); t += elapsed()) {
        co_await NextFrame();
    }

    Quat start = Rotation();
    const Vec3 climbPoint = Position() + Vec3(Object().Forward().x, SteepSlope, Object().Forward().z) * remaining();
    // A target 60 up and 80 across has a slope of 0.6 and is climbed towards first; one 50 up and
    // 100 across has about 0.45 and is not.
    for (float t = 0; !controller.simple_movement && Normalized(target - Position()).y > SteepSlope; t += elapsed()) {
        Steer(Blend(start, towards(climbPoint), t * TurnsPerSecond), CruiseThrust);
        co_await NextFrame();
    }

    start = Rotation();
    // Lasts at least until the turn is complete, even when the target is close.
    for (float t = 0; t * TurnsPerSecond < 1 || remaining() >= ApproachDistance; t += elapsed()) {
        Steer(Blend(start, towards(target), t * TurnsPerSecond), CruiseThrust);
        co_await NextFrame();
    }

    while (remaining() >= LandingDistance * size) {
        // Close to its perch it settles on whatever lies below, a trigger too.
        Steer(towards(target), fly_speed, true);
        if (distanceToTarget <= BrakingDistance * size) {
            // Drag rises from 1 to 2 as the bird closes in. FinishLanding puts it back, and
            // BeginFlight does so if the landing is cut short.
            Body().SetDrag(distanceToTarget <= ApproachDistance * size ? 2 : 1);
        }
        co_await NextFrame();
    }

    BeginLanding();
    start = Rotation();
    Vec3 glide;
    // The time limit ends a glide that does not get close enough; FinishLanding then sets the
    // exact target anyway.
    for (float t = 0; remaining() > TouchDownDistance * size && t <= LongestGlide; t += elapsed()) {
        Vec3 position = Position();
        for (int axis = 0; axis < 3; ++axis) {
            // `glide` holds the speed on each axis between frames, so it has to live outside the
            // loop.
            position[axis] = SmoothDamp(position[axis], target[axis], glide[axis], GlideSmoothing, elapsed());
        }
        Object().SetPose(position, Blend(start, Levelled(start), t * LevellingsPerSecond));
        co_await NextFrame();
    }
    FinishLanding(target);
}

void BGBird::BeginFlight() {
    flying = true;
    // Clearing on_ground stops the idle behaviours in UpdateRoutine.
    landing = on_ground = false;
    // Forces do not move a kinematic body.
    Body().SetKinematic(false);
    Body().SetVelocity({});
    Body().SetDrag(CruiseDrag);
    Animate("landing", false);
}

void BGBird::Steer(const Quat& rotation, float thrust, bool anyFloor) {
    if (paused) {
        return;
    }
    // Rotation goes first, because the thrust follows the new forward direction.
    Object().SetRotation(rotation);
    Body().AddForce(Object().Forward() * thrust * controller.bird_scale * Clock::Delta());
    AvoidFloorAndCeiling(anyFloor);
}

void BGBird::AvoidFloorAndCeiling(bool anyFloor) {
    const Vec3 velocity = Body().Velocity();
    const bool falling = velocity.y < 0;
    // Looks just the way the bird is moving, and upwards when the vertical speed is 0. Only that
    // vertical speed is removed, so the bird slides on along the surface.
    const auto hit =
        Physics::Raycast({Position(), falling ? -Axis::Up : Axis::Up}, ProbeLength * controller.bird_scale);
    if (hit && (!hit->collider->IsTrigger() || (falling && anyFloor))) {
        Body().SetVelocity({velocity.x, 0, velocity.z});
    }
}

void BGBird::BeginLanding() {
    flying = false;
    landing = true;
    Animate("landing", true);
    Animate("flying", false);
    // From here the glide moves the bird, and leftover speed would add to it.
    Body().SetVelocity({});
}

void BGBird::FinishLanding(const Vec3& target) {
    Body().SetDrag(CruiseDrag);
    Body().SetVelocity({});
    Animate("landing", false);
    landing = false;
    Object().SetPose(target, Levelled(Rotation()));
    // Lets UpdateRoutine play idle behaviours again.
    on_ground = true;
}

}  // namespace pelto
