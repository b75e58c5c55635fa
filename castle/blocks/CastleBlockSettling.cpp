/*
 * Watches a block's motion on a repeating timer and decides when it is removed. Rubble goes from
 * WaitingToStop, once slow or out of time, to WaitingToPuff, and after a delay Puff either sinks
 * it or bursts it into particles. Other blocks stay in Normal, where the same step adjusts their
 * drag. Each step also reports the speed to the scene's velocity log, while movement for the
 * recorder is handled apart from this, on the physics step. `_fallen` is shared by both ways of
 * shrinking, so that a block shrinks once.
 */
#include "battle/recordings/TimelineRecorder.h"
#include "castle/blocks/CastleBlock.h"
#include "castle/elements/FireDecorator.h"
#include "castle/ground/SceneVelocity.h"
#include "core/Consts.h"
#include "core/Engine.h"
#include "level/sublevels/Sublevel.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/animation/Tween.h"
#include "platform/base/Random.h"
#include "platform/physics/RigidBody.h"

namespace pelto {
namespace {

constexpr float FirstSettleDelay = 0.1f;  ///< Seconds.
constexpr float ReplayDepth = 15;         ///< A replay's pieces go when they come nearer than this behind the castle.
constexpr float UnitSpeedWeight = 5;      ///< A defender who is still moving may yet fall, so the battle waits longer.
constexpr float RecordedChange = 0.15f;
constexpr float StrayDepth = 6;  ///< Rubble farther than this from the castle's plane is cleared sooner.
constexpr float StrayHaste = 3;

constexpr float DampingSpeed = 0.5f;  ///< Units a second below which a block is damped to a stop.
constexpr float RestingDrag = 1;
constexpr float RestingDragBeforeShots = 1.2f;
constexpr float FreeAngularDrag = 0.05f;

constexpr float SinkingHeight = 3;  ///< Rubble below this sinks into the ground instead of puffing.
constexpr float ShrinkSeconds = 0.5f;
constexpr float ShrunkShare = 0.5f;
constexpr float ReplayFallSeconds = 1;
constexpr float Underworld = -100;

}  // namespace

void CastleBlock::EnableSettleStep() {
    // Dropping the earlier timer first keeps a second call from doubling the steps.
    CancelCall("SettleStep");
    CallEvery("SettleStep", FirstSettleDelay, SettleStepInterval, [this] { SettleStep(); });
}

void CastleBlock::SettleStep() {
    if (!_body || HasBeenDestroyed() || Engine::levelBuildUpActive) {
        return;
    }
    if (IsOutOfWorld()) {
        DestroyBlock();
        return;
    }
    // A sleeping body does not move, so a block that should be sinking through the ground would
    // stay where it is.
    if (_fallen && _body->IsSleeping()) {
        _body->WakeUp();
        return;
    }
    const float speed = Length(_body->Velocity());
    ReportSpeed(speed);
    AdvanceSettling(speed);
}

void CastleBlock::OnPhysicsStep() {
    RecordMovement();
}

bool CastleBlock::IsOutOfWorld() const {
    const Vec3 position = Position();
    if (position.y < Consts::EndOfWorldY || position.y > Consts::EndOfWorldYUp) {
        return true;
    }
    // The depth limit holds for kinematic blocks only: with the sublevel at z = 100, one is
    // removed once its z is below 115.
    const Sublevel* sublevel = kinematic && Engine::sublevelManager ? Engine::sublevelManager->CurrentLevel() : nullptr;
    return sublevel && position.z < sublevel->Position().z + ReplayDepth;
}

void CastleBlock::ReportSpeed(float speed) const {
    // Blocks held by joints are left out of the log, but a character counts even when jointed.
    if (!Engine::sceneVelocity || DestroyScheduled() || (_jointCount > 0 && !_is_character)) {
        return;
    }
    // A character moving at 2 and spinning at 1 logs 5 * 2 + 1 = 11; a plain block at the same
    // speed logs 2.
    Engine::sceneVelocity->Log(_is_character ? UnitSpeedWeight * speed + Length(_body->AngularVelocity()) : speed);
}

void CastleBlock::RecordMovement() {
    TimelineRecorder* recorder = TimelineRecorder::Active();
    if (!recorder || !IsRecorded() || !_body || HasBeenDestroyed() || Engine::levelBuildUpActive) {
        return;
    }
    if (const float height = Position().y; height < Consts::EndOfWorldY || height > Consts::EndOfWorldYUp) {
        return;
    }
    // Sums the differences of the four quaternion components. From no rotation, a turn about one
    // axis reaches the threshold at about 16 degrees.
    float turn = 0;
    for (int i = 0; i < 4; ++i) {
        turn += std::abs(Object().LocalRotation()[i] - _transform_data.localRotation[i]);
    }
    // The comparison is with the stored pose, not the last step's, so slow drift adds up until it
    // is recorded.
    if (turn >= RecordedChange || Distance(Object().LocalPosition(), _transform_data.localPosition) >= RecordedChange) {
        _transform_data.Serialize(Object());
        recorder->Record(TimelineEventType::TransformChange, id, _transform_data);
    }
}

void CastleBlock::AdvanceSettling(float speed) {
    const bool stopped = speed < ThresholdVelocity;
    if (_state == State::WaitingToStop) {
        // The time limit catches a piece that keeps rolling or swaying and would otherwise never
        // be cleared.
        if (stopped || Clock::Now() - _waiting_to_stop_start_time > MaxWaitingToStopTime) {
            // SetWaitingToPuff does nothing once destruction is scheduled; the block then stays in
            // Normal.
            _state = State::Normal;
            SetWaitingToPuff(Random::Range(puffDelay.min, puffDelay.max));
        }
    } else if (_state == State::Normal && stopped && !initialBrick && std::abs(Position().z) > StrayDepth) {
        // A drawn delay of 6 seconds becomes 2.
        SetWaitingToPuff(Random::Range(puffDelay.min, puffDelay.max) / StrayHaste);
    } else if (_state == State::Normal && !_skipDrag) {
        const float drag = Engine::shotsBeenMade ? RestingDrag : RestingDragBeforeShots;
        // Slow blocks are braked in both movement and spin; faster ones fly without linear drag,
        // so falls look natural.
        speed < DampingSpeed ? SetDamping(drag, drag) : SetDamping(0, FreeAngularDrag);
    }
}

// Needs a body; callers check for one.
void CastleBlock::SetDamping(float drag, float angularDrag) {
    _body->SetDrag(drag);
    _body->SetAngularDrag(angularDrag);
}

void CastleBlock::SetSkipDrag(bool skip) {
    _skipDrag = skip;
    // Drag is reset here because AdvanceSettling no longer touches it while the flag is set.
    // Clearing the flag takes effect at the next settle step.
    if (skip && _body) {
        SetDamping(0, FreeAngularDrag);
    }
}

// Each call restarts the clock, and with it the time limit in AdvanceSettling.
void CastleBlock::SetWaitingToStop() {
    if (!DestroyScheduled()) {
        _state = State::WaitingToStop;
        _waiting_to_stop_start_time = Clock::Now();
    }
}

void CastleBlock::SetWaitingToPuff(float delay) {
    if (!DestroyScheduled()) {
        // Leaving Normal also keeps the next settle step from drawing a new delay.
        _state = State::WaitingToPuff;
        CallAfter("Puff", delay, [this] { Puff(); });
    }
}

void CastleBlock::PuffImmediately() {
    if (HasBeenDestroyed()) {
        return;
    }
    CancelCalls();
    _state = State::WaitingToPuff;
    ThrowCrushParticles();
    DestroyBlock();
}

void CastleBlock::Puff() {
    if (HasBeenDestroyed()) {
        return;
    }
    if (Position().y < SinkingHeight) {
        Fall();
        return;
    }
    ThrowCrushParticles();
    DestroyBlock();
}

// Lets the block drop through the ground. A body moved by physics is destroyed later, when
// SettleStep finds it out of the world; a kinematic one gets a timer instead.
void CastleBlock::Fall() {
    if (_fallen) {
        return;
    }
    for (SceneObject* part : Object().Subtree(Search::All)) {
        part->SetLayer(Consts::IgnoreCollisionID);
    }
    BeginShrinking();
    if (kinematic) {
        CallAfter("DestroyBlock", ReplayFallSeconds, [this] { DestroyBlock(); });
    }
}

// Shrinks to half size, not to nothing, and then moves the block far below the ground with x and z
// kept. Does nothing if Fall came first.
void CastleBlock::ScaleToZero() {
    if (!_fallen) {
        BeginShrinking().OnComplete(*this, [this] { Object().SetPosition({Position().x, Underworld, Position().z}); });
    }
}

TweenHandle CastleBlock::BeginShrinking() {
    _fallen = true;
    if (auto* fire = Get<FireDecorator>()) {
        fire->DestroyDecorator(false);
    }
    DestroyJoints();
    return Tween::Scale(Object(), Object().LocalScale() * ShrunkShare, ShrinkSeconds);
}

}  // namespace pelto
