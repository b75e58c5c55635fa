#pragma once

#include <memory>
#include <vector>

#include "castle/blocks/BlockMaterialInfo.h"
#include "core/Consts.h"
#include "core/data/GoldRewardTypes.h"
#include "core/sound/Sounds.h"
#include "core/utils/MinMax.h"
#include "level/file/LocalTransformJsonData.h"
#include "platform/scene/Component.h"

namespace pelto {

class BlockPrototype;
class Chunk;
class HealthPoints;
class RigidBody;
class TweenHandle;

/// Every physical piece of a castle: walls, props, bombs, defenders and the chunks of whatever broke.
///
/// It turns contacts into damage and score (CastleBlock.cpp), goes to pieces when its hit points are gone
/// (CastleBlockCrushing.cpp), and five times a second checks whether it has come to rest or left the world
/// (CastleBlockSettling.cpp). It does nothing until `Init`.
class CastleBlock : public Component {
public:
    enum class State { Normal, Destroyed, WaitingToPuff, WaitingToStop };

    /// The last blow, which decides how the chunks fly.
    struct ContactInfo {
        Vec3 point;
        Vec3 velocityVector;
        float impulse = 0;
        bool explosion = false;
        float explosionRadius = DefaultBlastRadius;
        bool dontThrowAtCamera = false;

        void Set(const Vec3& at, const Vec3& velocity, float strength, bool isExplosion = false,
                 float radius = DefaultBlastRadius) {
            *this = {at, velocity, strength, isExplosion, radius, false};
        }
    };

    static constexpr float DefaultBlastRadius = 2.5f;
    static constexpr float SettleStepInterval = 0.2f;  ///< Seconds.
    static constexpr float ThresholdVelocity = 0.1f;   ///< Units a second below which a block has stopped.
    static constexpr float MaxWaitingToStopTime = 3;   ///< Seconds.

    std::shared_ptr<BlockMaterialInfo> info;
    int id = -1;               ///< Within its level; recordings refer to it.
    bool initialBrick = true;  ///< Part of the castle as built, rather than a chunk.
    bool kinematic = false;    ///< Only for show, as in a replay: no score, statistics or contact damage.
    Vec3 fireEmissionSize;
    bool deadlyForCharacter = false;
    bool nonflammable = false;
    bool unbreakable = false;
    bool skipFromBuildUp = false;
    float volume = 0;          ///< Cubic units; 0 until it has been measured.
    bool loadBearing = false;  ///< Even slow contacts damage it.
    ContactInfo lastContactInfo;
    float durabilityMultiplier = 1;
    float massMultiplier = 1;
    Template crushEffectOverride;
    Consts::Scores crushScore = Consts::Scores::Default;
    GoldRewardTypes goldRewardType = GoldRewardTypes::Default;
    MinMax puffDelay{0.1f, 0.5f};  ///< Seconds from coming to rest to puffing away.
    bool dontPurify = false;       ///< Its chunks and effects are exempt from the caps.
    SoundClips destroy_sounds;

    /// The blocks of the whole level, and those of them that are left.
    static int InitialBrickCount();
    static int CurrentInitialBrickCount();
    /// Sets both.
    static void SetInitialBrickCount(int count);
    static int CurrentChunkCount();
    /// Starts the count again from zero. Chunks counted before are forgotten, and are not subtracted when they go.
    static void ResetChunkCount();

    void Describe(Fields& fields) override;
    void OnContact(const Contact& contact) override;
    /// Records its movement for a replay, while the battle is recorded.
    void OnPhysicsStep() override;
    void OnDisable() override;

    /// Does nothing a second time, until `Reset`.
    virtual void Init(bool skipSettleStep = false);
    /// The hit points are gone: score, sound, and whatever pieces the kind leaves.
    virtual void Crush();
    /// Takes the block out of the game without score or pieces.
    virtual void DestroyBlock();
    /// Hands this block's material and motion on to one of its pieces.
    virtual void InitChunk(CastleBlock& chunk);

    bool HasBeenDestroyed() const { return _state == State::Destroyed; }
    bool DestroyScheduled() const { return _state == State::WaitingToPuff || _state == State::WaitingToStop; }
    bool CanBeCrushed() const;
    bool CanBurn() const;
    bool CanBeElectrocuted() const;
    /// What happens to it belongs in a recording of the battle. A replayed castle shares the ids of the player's own,
    /// so its events would put blows that the player never struck into the player's recording.
    bool IsRecorded() const { return initialBrick && !kinematic; }
    bool HasFallen() const { return _fallen; }
    bool IsInvincible() const { return _invincible; }
    /// Null before `Init`.
    HealthPoints* HP() const { return _hp; }
    RigidBody* Body() const { return _body; }
    const std::vector<Ref<Chunk>>& SpawnedChunks() const { return _spawnedChunks; }
    /// The middle of its collider.
    Vec3 Center() const;

    int JointCount() const { return _jointCount; }
    void SetJointCount(int count) { _jointCount = count; }
    bool IsOnFire() const { return _onFire; }
    void SetOnFire(bool onFire) { _onFire = onFire; }
    bool IsFrozen() const { return _frozen; }
    void SetFrozen(bool frozen) { _frozen = frozen; }
    bool SkipDrag() const { return _skipDrag; }
    /// Stops the settle step from damping the body when it is slow.
    void SetSkipDrag(bool skip);

    void SetVolumeAndMass();
    void ResetDurability();
    float CalcDamage(float impulse) const;
    void TakeDamage(float damage);
    /// Gives the score that `damage` is worth against the hit points left, without dealing it.
    void ScoreDamage(float damage, const Vec3& point, SceneObject* labelParent = nullptr);
    void CopyParams(const CastleBlock& from);
    /// Makes a used chunk as good as new.
    void Reset();
    void SetInvincibilityPeriod(float seconds);
    void RemoveInvincibility() { _invincible = false; }

    void NotifyOnCrushed();
    void DestroyJoints();
    void ThrowCrushScore();
    /// Coins come from a gold prop's crush particles; a block has none of its own to throw.
    void ThrowCoins() {}
    Template GetCrushParticleSystem() const;
    void ThrowCrushParticles();
    void ThrowCrushParticles(const Vec3& position);
    /// Adds this block to `CurrentChunkCount` until it is destroyed.
    void CountAsChunk();
    /// Whether one of this block's pieces, already counted, fits under the cap. One that does not is puffed away.
    bool PurifyChunkCount(CastleBlock& chunk);
    /// Crushes the block after a while, and blows its chunks away from `crushPoint`.
    void CrushWithForce(float inSeconds, float force, const Vec3& crushPoint);

    void EnableSettleStep();
    void SetWaitingToStop();
    void SetWaitingToPuff(float delay);
    void PuffImmediately();
    void Puff();
    /// Sinks through the ground and out of the world.
    void Fall();
    void ScaleToZero();

protected:
    std::vector<Ref<Chunk>> _spawnedChunks;

private:
    void ShakeSurroundings();
    static bool IsDeadly(const Contact& contact);
    bool IgnoresContact(const Contact& contact) const;
    bool IsInPlay() const;
    void SetDamping(float drag, float angularDrag);

    void CountDestruction();
    bool ShouldThrowAtCamera(const CastleBlock& chunk) const;
    void LaunchChunk(CastleBlock& chunk);

    void SettleStep();
    bool IsOutOfWorld() const;
    void ReportSpeed(float speed) const;
    void RecordMovement();
    void AdvanceSettling(float speed);
    TweenHandle BeginShrinking();

    State _state = State::Normal;
    Ref<RigidBody> _body;
    Ref<HealthPoints> _hp;
    Ref<Collider> _collider;
    Ref<BlockPrototype> _prototype;
    float _durability = 1;
    float _waiting_to_stop_start_time = 0;
    LocalTransformJsonData _transform_data;  ///< The pose last recorded.
    int _jointCount = 0;
    int _chunkTally = 0;  ///< Which run of the chunk count includes this block; 0 for none.
    bool _is_character = false;
    bool _invincible = false;
    bool _skipDrag = false;
    bool _fallen = false;
    bool _onFire = false;
    bool _frozen = false;
};

}  // namespace pelto
