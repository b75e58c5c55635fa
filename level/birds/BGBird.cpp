/*
 * Runs a background bird's life apart from the flight itself. Init records its place and perch and
 * starts UpdateRoutine, which repeats every update_routine_delay to take away a bird that is out
 * of bounds, frighten one that has been shifted, and play idle behaviours on the ground.
 * Projectiles come in through OnTriggerEnter and OnContact and lead to Die or FlyAway. FlyAway and
 * the flock both go through SendBird, which works out a crossing from the battle view and hands
 * the target to FlyToPosition.
 */
#include "level/birds/BGBird.h"

#include "battle/camera/CastleCamera.h"
#include "core/Consts.h"
#include "core/pool/ObjectPool.h"
#include "level/birds/BirdFlock.h"
#include "platform/animation/Animator.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "weapons/effects/EffectFactory.h"

namespace pelto {
namespace {

/// World units outside the view at which a crossing begins.
constexpr float EntryMargin = 25;
constexpr float FrightenedWingBeat = 1.5f;
constexpr float FrightenedSpeed = 1.88f;
constexpr float DeathEffectSeconds = 5;
/// How far about its feet a bird looks for a perch, and how thick the probe is.
constexpr float PerchReach = 1;
constexpr float PerchProbeRadius = 0.1f;
// Mass of the body that Body() adds to a bird without one.
constexpr float StandInMass = 0.22f;

}  // namespace

void BGBird::BirdController::Describe(Fields& fields) {
    fields("bird_scale", bird_scale);
    fields("collideWithObjects", collideWithObjects);
    fields("simple_movement", simple_movement);
    fields("min_z", min_z);
    fields("x_limits", x_limits);
}

void BGBird::Describe(Fields& fields) {
    fields("death_effect", death_effect);
    fields("check_offset", check_offset);
    fields("max_offset", max_offset);
    fields("deadly_projectile_distance", deadly_projectile_distance);
    fields("controller", controller);
    fields("fly_speed", fly_speed);
    fields("default_fly_speed", default_fly_speed);
    fields("y_limits", y_limits);
    fields("z_limits", z_limits);
    fields("paused", paused);
    fields("on_ground", on_ground);
    fields("behaviour_change_delay", behaviour_change_delay);
    fields("animation_speed", animation_speed);
    fields("init_at_awake", init_at_awake);
}

void BGBird::OnCreate() {
    _body = Get<RigidBody>();
    if (init_at_awake) {
        Init();
    }
}

void BGBird::Init() {
    // Several methods call this to be sure the bird is set up, and just the first call does the
    // work. The place and perch recorded then are what UpdateRoutine measures shifts against.
    if (std::exchange(_initialized, true)) {
        return;
    }
    anim = Object().Find<Animator>();
    if (anim) {
        anim->speed = animation_speed;
        // The hop behaviours leave "hop" at a value other than 0; leaving an animation state puts
        // it back.
        anim->stateLeft.Connect(this, [this](std::string_view) { ResetHopInt(); });
    }
    _initial_pos = Position();
    FindPerch();
    StartChecking();
}

RigidBody& BGBird::Body() {
    // The copy of a castle that replays an opponent's battle is stripped of its bodies, and a bird needs one to fly
    // off.
    if (!_body) {
        _body = &Object().Add<RigidBody>();
        _body->SetMass(StandInMass);
        _body->SetUseGravity(false);
        _body->SetConstraints(RigidBodyConstraints::FreezeRotation);
    }
    return *_body;
}

void BGBird::Restart() {
    _fly_immediately = false;
    Init();
    StartChecking();
}

void BGBird::StartChecking() {
    // Restart comes here right after Init may have done so, and cancelling first keeps a single
    // timer running.
    CancelCall("UpdateRoutine");
    CallEvery("UpdateRoutine", 0, update_routine_delay, [this] { UpdateRoutine(); });
}

void BGBird::FindPerch() {
    // A perched bird touches nothing but shots and weighs on nothing, so it is its perch that must be watched.
    for (const RayHit& hit :
         Physics::SphereCast({Position() + Axis::Up * (PerchReach / 2), -Axis::Up}, PerchProbeRadius, PerchReach,
                             LayerMask::Of({Consts::CastleLayerID}))) {
        if (!hit.collider->IsTrigger() && hit.collider->AttachedBody()) {
            _perch = hit.collider;
            _perch_pos = hit.collider->Position();
            return;
        }
    }
}

bool BGBird::PerchShifted() const {
    // _perch_pos tells a bird that had no perch from one whose perch is gone: once it is set, a
    // null or stopped _perch counts as shifted.
    return _perch_pos && (!_perch || !_perch->IsRunning() || Distance(_perch->Position(), *_perch_pos) > max_offset);
}

void BGBird::UpdateRoutine() {
    const Vec3 position = Position();
    if (position.z < controller.min_z || position.x < controller.x_limits.min || position.x > controller.x_limits.max) {
        // The flight routine is stopped before the object goes to the pool, and the return keeps
        // the checks below from acting on a bird already given up.
        StopRoutines();
        ObjectPool::Destroy(&Object());
        return;
    }
    // This may hold on many ticks in a row; FlyAway ignores the repeats.
    if (check_offset && (Distance(position, _initial_pos) > max_offset || PerchShifted())) {
        FlyAway();
    }
    if (on_ground && _time_passed > behaviour_change_delay) {
        _time_passed = 0;
        RandomBehavior();
    }
    // Counts in the air as well, so a bird that has just landed may act at once.
    _time_passed += update_routine_delay;
}

void BGBird::RandomBehavior() {
    const float roll = CosmeticRandom::Value();
    if (roll < 0.6f) {
        // Out of 100 rolls about 30 sing, 20 peck, 10 preen and 40 do nothing.
        DisplayBehavior(roll < 0.3f ? birdBehaviors::sing : roll < 0.5f ? birdBehaviors::peck : birdBehaviors::preen);
    }
}

void BGBird::DisplayBehavior(birdBehaviors behavior) {
    // Indexed by the value of birdBehaviors, so the order must match the enum: hopLeft is 6 and
    // picks "hop" with -2.
    constexpr std::pair<const char*, float> Parameters[] = {{"sing", 1}, {"preen", 1}, {"ruffle", 1}, {"peck", 1},
                                                            {"hop", 1},  {"hop", -1},  {"hop", -2},   {"hop", 2}};
    // `anim` is null until Init has run, and Animate would then do nothing.
    Init();
    const auto [name, value] = Parameters[static_cast<int>(behavior)];
    Animate(name, value);
}

void BGBird::Animate(const std::string& parameter, float value) {
    if (anim) {
        anim->SetParameter(parameter, value);
    }
}

void BGBird::SendBird(bool update_distance) {
    const CastleCamera* camera = BirdFlock::BattleView();
    if (!camera) {
        return;
    }
    const float span = camera->GetWorldRightX() - camera->GetWorldLeftX();
    const float centre = camera->GetWorldLeftX() + span / 2;
    const float height = CosmeticRandom::Range(y_limits.min, y_limits.max);
    const float depth = CosmeticRandom::Range(z_limits.min, z_limits.max);
    // Uses the deeper of the bird's present and coming depth, so that the width covers the view at
    // both.
    const float distance = std::abs(camera->GetZAtViewWidth(span)) + std::max(std::abs(Position().z), std::abs(depth));
    const float width = camera->GetFrustumAtDistance(distance).x;

    // The sign of _current_x_distance carries the heading from one send to the next: FlyToPosition
    // stores the target's x there, and FlyAway puts 1 or -1 there to choose a side.
    const float heading = (update_distance ? _current_x_distance > 0 : CosmeticRandom::Chance(0.5f)) ? 1 : -1;
    const float startX = centre - heading * (width / 2 + EntryMargin);
    // With a centre of 0, a width of 200 and a heading of 1, the start is -125, the limits are
    // -150 and 150, and the target is 275. EntryMargin must stay below pos_offset or the bird
    // would start outside its limits. The target lies beyond them, so UpdateRoutine takes the bird
    // away before it arrives.
    controller.x_limits = {centre - width / 2 - pos_offset, centre + width / 2 + pos_offset};
    if (!update_distance) {
        Object().SetPose({startX, Position().y, Position().z}, LookRotation(heading * Axis::Right));
    }
    FlyToPosition({startX + 2 * heading * width, height, depth});
}

void BGBird::FlyAway() {
    // Must take effect once, because fly_speed is multiplied in place below: 50 becomes 94, and a
    // second pass would raise it again.
    if (dead || std::exchange(_flew_away, true)) {
        return;
    }
    Init();
    Body().SetVelocity({});
    Body().SetAngularVelocity({});
    Object().SetRotation({});
    if (anim) {
        anim->speed = animation_speed * FrightenedWingBeat;
    }
    // Makes FlyToPosition skip the hesitation and FlyToTarget skip the wait after take-off.
    _fly_immediately = true;
    fly_speed *= FrightenedSpeed;
    if (auto* collider = Get<Collider>()) {
        // With its collider off, a fleeing bird is no longer hit.
        collider->SetEnabled(false);
    }
    Animate("landing", false);
    _current_x_distance = CosmeticRandom::Chance(0.5f) ? 1 : -1;
    SendBird(true);
}

void BGBird::OnTriggerEnter(Collider& other) {
    if (_flew_away || !other.Object().HasTag(Consts::ProjectileTag)) {
        return;
    }
    // The trigger reaches further than the deadly distance: a near miss within 2 units kills by
    // default, and a wider one frightens.
    if (Distance(other.Position(), Position()) < deadly_projectile_distance) {
        Die();
    } else {
        FlyAway();
    }
}

void BGBird::OnContact(const Contact& contact) {
    if (contact.collider && contact.collider->Object().HasTag(Consts::ProjectileTag)) {
        Die();
    }
}

void BGBird::Die() {
    if (death_effect) {
        // The effect is hung on the bird's parent, so it does not go away with the bird.
        EffectFactory::Create(death_effect, Position(), Quat(), Object().Parent(), false, DeathEffectSeconds);
    }
    ObjectPool::Destroy(&Object());
}

}  // namespace pelto
