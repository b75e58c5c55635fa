/*
 * Takes blocks apart and sends their pieces flying. Crush gives the score and sound, then leaves
 * the rest to DestroyBlock, which marks the block, tells its listeners, updates the counts, frees
 * its joints and removes it. InitChunk passes material, settings and motion on to one piece, and
 * LaunchChunk uses the last recorded blow to choose between a throw at the camera, a blast and
 * plain inherited speed. Kinematic blocks skip the score, the statistics and the joints. Chunks
 * are counted by run, so that marks from before a reset are ignored.
 */
#include "battle/camera/CameraController.h"
#include "battle/camera/CastleCamera.h"
#include "battle/recordings/TimelineRecorder.h"
#include "castle/blocks/BlockPrototype.h"
#include "castle/blocks/BlockTally.h"
#include "castle/blocks/CastleBlock.h"
#include "castle/blocks/ICrushListener.h"
#include "castle/chunks/Chunk.h"
#include "castle/forces/PhysicsUtils.h"
#include "castle/joints/JointConnection.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/sound/SoundManager.h"
#include "platform/animation/Tween.h"
#include "platform/base/Random.h"
#include "platform/physics/RigidBody.h"
#include "weapons/effects/EffectFactory.h"

namespace pelto {
namespace {

constexpr float ReleaseImpulse =
    0.2f;  ///< Downwards, on a body whose joint has gone, so that it does not hang in the air.
constexpr int CoinsPerGoldChunk = 4;
constexpr float GoldChunkCoinForce = 3;
constexpr float ReplayChunkSeconds = 1.8f;
constexpr float PreciseThrowChance = 0.3f;
constexpr float BlastForcePerSpeed = 8;
constexpr float Untimed = -1;

}  // namespace

void CastleBlock::Crush() {
    if (!kinematic) {
        ThrowCrushScore();
    }
    // A block with destroy_sounds of its own is skipped here, because DestroyBlock plays one of
    // those in live play.
    if (info && destroy_sounds.empty()) {
        SoundManager::PlayCrush(*this);
    }
    DestroyBlock();
}

void CastleBlock::CrushWithForce(float inSeconds, float force, const Vec3& crushPoint) {
    if (DestroyScheduled()) {
        return;
    }
    _state = State::Normal;
    if (kinematic) {
        Crush();
    } else {
        CallAfter("Crush", inSeconds, [this] { Crush(); });
    }
    lastContactInfo.explosion = true;
    // The force fills all three axes, and LaunchChunk takes the length of the vector. A force of
    // 10 therefore counts as about 17.3, and after the factor of 8 the blast force is about 139.
    lastContactInfo.velocityVector = Vec3(force);
    lastContactInfo.point = crushPoint;
}

void CastleBlock::DestroyBlock() {
    if (HasBeenDestroyed()) {
        return;
    }
    // Marked before listeners and joints are dealt with, so that anything they set off which leads
    // back here returns at once.
    _state = State::Destroyed;
    if (!kinematic) {
        Tween::CancelAll(Object());
        CancelCalls();
        NotifyOnCrushed();
        CountDestruction();
        DestroyJoints();
        SoundManager::PlayRandomShot(destroy_sounds);
    }
    if (IsRecorded()) {
        TimelineRecorder::Note(TimelineEventType::Destroy, id);
    }
    // A chunk is removed by its own component, and the steps below are for other blocks.
    if (auto* chunk = Get<Chunk>()) {
        chunk->DestroyChunk();
        return;
    }
    // The object lasts to the end of the frame, and must not shove its own chunks meanwhile.
    if (_body) {
        _body->SetDetectCollisions(false);
    }
    Object().Destroy();
}

void CastleBlock::CountDestruction() {
    BlockTally& tally = BlockTally::Shared();
    DataGameStats& stats = Engine::GameState().stats;
    if (initialBrick) {
        --tally.standingBricks;
        ++stats.blocksCrushedRaw;
    }
    // Subtracts a block only if it was counted in the present run. One counted in run 1 is ignored
    // once a reset has started run 2, and one never counted holds 0, which no run uses because
    // they start at 1.
    if (std::exchange(_chunkTally, 0) == tally.chunkRun) {
        --tally.chunks;
    }
    if (!_prototype || (crushScore != Consts::Scores::Prop && crushScore != Consts::Scores::GoldProp)) {
        return;
    }
    ++stats.propsCrushedRaw;
    // Lower case makes the match independent of spelling: "GoldChest" counts as a chest because it
    // contains the word, while a sheep has to match in full.
    const std::string kind = ToLower(_prototype->prototype);
    if (kind == "sheep") {
        ++stats.sheepKilledRaw;
    } else if (kind.find("chest") != std::string::npos) {
        ++stats.chestsCrushedRaw;
    }
}

void CastleBlock::NotifyOnCrushed() {
    const std::vector<ICrushListener*> found = Object().FindAll<ICrushListener>();
    // A listener may destroy another one while it is being told. Copying the pointers into Refs
    // first lets the loop skip those that have gone.
    for (const Ref<ICrushListener>& listener : std::vector<Ref<ICrushListener>>(found.begin(), found.end())) {
        if (listener) {
            listener->OnCrushed();
        }
    }
}

void CastleBlock::DestroyJoints() {
    for (JointConnection* connection : Object().GetAll<JointConnection>()) {
        if (!connection->IsAlive()) {
            continue;
        }
        // Fetched before the connection is destroyed, because the partner is still needed
        // afterwards.
        const Ref<RigidBody> partner = connection->otherBody;
        connection->DestroyConnection();
        if (partner) {
            // A body asleep against the lost joint might otherwise stay where it is.
            partner->WakeUp();
            partner->AddForce(-Axis::Up * ReleaseImpulse, ForceMode::Impulse);
        }
    }
}

void CastleBlock::ThrowCrushScore() {
    if (info && crushScore != Consts::Scores::Default) {
        // The numeric value of crushScore is the number of points given.
        EffectFactory::GiveScore(Position(), static_cast<int>(crushScore), nullptr, info->scorePrefab, info->material);
    }
}

Template CastleBlock::GetCrushParticleSystem() const {
    if (!info) {
        return nullptr;
    }
    // At night crushEffectOverride is not consulted; the material's night effect is used for every
    // block.
    if (Engine::IsNight()) {
        return info->nightCrushParticleSystem;
    }
    return crushEffectOverride ? crushEffectOverride : info->crushParticleSystem;
}

void CastleBlock::ThrowCrushParticles() {
    if (_collider && Object().IsActive()) {
        ThrowCrushParticles(Center());
    }
}

void CastleBlock::ThrowCrushParticles(const Vec3& position) {
    if (Engine::ParticlesDisabled || !info) {
        return;
    }
    // A gold prop throws 4 coins in place of the usual particles.
    if (goldRewardType == GoldRewardTypes::GoldProp) {
        EffectFactory::ThrowCoinsFor(*this, CoinsPerGoldChunk, GoldChunkCoinForce, !dontPurify);
    } else if (info->crushParticleSystem || crushEffectOverride) {
        EffectFactory::Create(GetCrushParticleSystem(), position, !dontPurify, Untimed);
    }
}

void CastleBlock::CountAsChunk() {
    BlockTally& tally = BlockTally::Shared();
    // A second call in the same run finds its own mark and adds nothing. After a reset the mark
    // differs, so the block is counted anew.
    if (std::exchange(_chunkTally, tally.chunkRun) != tally.chunkRun) {
        ++tally.chunks;
    }
}

bool CastleBlock::PurifyChunkCount(CastleBlock& chunk) {
    // The chunk is already in the count, so with a cap of 50 the fiftieth stays and the
    // fifty-first is puffed away.
    if (dontPurify || Engine::GameState().ui.alive_chunk_cap >= CurrentChunkCount()) {
        return true;
    }
    // The material has to be assigned before Init, which stops early without one.
    chunk.info = info;
    chunk.initialBrick = false;
    chunk.Init(false);
    chunk.PuffImmediately();
    return false;
}

void CastleBlock::InitChunk(CastleBlock& chunk) {
    ThrowCrushParticles(chunk.Position());
    chunk.info = info;
    if (kinematic) {
        // A replayed chunk is not initialised; it is shown for 1.8 seconds and then puffs away.
        chunk._state = State::Normal;
        chunk.SetWaitingToPuff(ReplayChunkSeconds);
    } else {
        chunk.Init(false);
    }
    // Comes after Init because the constraints are written to the chunk's body, which Init looks
    // up.
    chunk.CopyParams(*this);
    chunk.initialBrick = false;
    if (!info) {
        return;
    }
    PhysicsUtils::SetPhysicsSharedMaterial(chunk.Object(), info->physicsMaterial);
    // LaunchChunk uses both bodies and info without testing them, so this check and the one above
    // are its preconditions.
    if (!kinematic && _body && chunk._body) {
        LaunchChunk(chunk);
    }
}

void CastleBlock::LaunchChunk(CastleBlock& chunk) {
    RigidBody& body = *chunk._body;
    body.SetAngularVelocity(_body->AngularVelocity());
    // The camera throw takes precedence, even when the last blow was an explosion.
    if (ShouldThrowAtCamera(chunk)) {
        PhysicsUtils::ThrowRigidbodyAtCamera(body, Engine::camera->CastleCamera()->Seat(),
                                             Random::Chance(PreciseThrowChance), info->cameraShakeStrength);
    } else if (lastContactInfo.explosion) {
        // The speed at the chunk's own place includes the block's spin, so outer pieces start
        // faster; the blast is then added to it.
        body.SetVelocity(_body->PointVelocity(body.WorldCenterOfMass()));
        body.AddExplosionForce(Length(lastContactInfo.velocityVector) * BlastForcePerSpeed, lastContactInfo.point,
                               lastContactInfo.explosionRadius);
    } else {
        body.SetVelocity(_body->Velocity());
    }
}

bool CastleBlock::ShouldThrowAtCamera(const CastleBlock& chunk) const {
    // The camera test comes first because LaunchChunk follows the pointer when this returns true.
    // The random draw is made only after the distance, volume and impulse tests pass, so moving it
    // would change how many numbers are drawn.
    return Engine::camera && Engine::camera->IsNotTooFar() && chunk.volume < Consts::MaxChunkVolumeToNudge &&
           lastContactInfo.impulse >= Consts::MinImpulseToThrowChunkAtCamera &&
           Random::Chance(info->throwChunkAtCameraChance) && !lastContactInfo.dontThrowAtCamera;
}

}  // namespace pelto
