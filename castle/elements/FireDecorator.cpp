/*
 * Takes a block from catching fire to burning down. SetOnFire turns away what cannot burn and adds
 * the component; StartFire marks the block and schedules DoSetOnFire, which shows the flames,
 * works out the damage rate, sends fire through the joints and adds the trigger that spreads it by
 * touch. OnUpdate then wears the hit points down until BurnImmediately ends the block. The count
 * of fires is shared between blocks, so each fire must take back just what it added.
 */
#include "castle/elements/FireDecorator.h"

#include "battle/recordings/TimelineRecorder.h"
#include "castle/blocks/CastleBlock.h"
#include "castle/blocks/HealthPoints.h"
#include "castle/chunks/Chunk.h"
#include "castle/elements/ClothFireDecorator.h"
#include "castle/elements/ElementUtils.h"
#include "castle/elements/IceDecorator.h"
#include "castle/forces/PhysicsUtils.h"
#include "castle/joints/JointConnection.h"
#include "castle/joints/RopeJointActor.h"
#include "core/sound/SoundManager.h"
#include "platform/base/Random.h"
#include "platform/base/Resettable.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "weapons/effects/EffectFactory.h"

namespace pelto {

namespace {

constexpr float BurnJitter = 0.4f;  ///< Seconds either way, so that a row of like blocks does not go at once.
constexpr MinMax DelayShare{0.75f, 1.5f};

struct Fires {
    int count = 0;
};
Resettable<Fires> fires;

void SpreadTo(SceneObject& neighbour) {
    if (neighbour.HasTag(Consts::ClothTag)) {
        ClothFireDecorator::SetOnFire(&neighbour);
    } else {
        FireDecorator::SetOnFire(&neighbour);
    }
}

}  // namespace

int FireDecorator::ActiveCount() {
    return fires->count;
}

void FireDecorator::ResetActiveCount() {
    fires->count = 0;
}

void FireDecorator::SetOnFire(CastleBlock* block, bool immediately, bool prewarm, bool kinematic) {
    if (block && block->CanBurn() && !block->HasBeenDestroyed() && !block->IsOnFire() && block->Object().IsActive()) {
        block->Object().Add<FireDecorator>().StartFire(immediately, prewarm, kinematic);
    }
}

void FireDecorator::SetOnFire(const SceneObject* object, bool immediately, bool prewarm) {
    SetOnFire(PhysicsUtils::TryGetCastleBlock(object), immediately, prewarm, false);
}

void FireDecorator::SetOnFire(const std::vector<Ref<Chunk>>& chunks, bool immediately, bool prewarm) {
    for (const Chunk* chunk : chunks) {
        SetOnFire(chunk ? &chunk->Object() : nullptr, immediately, prewarm);
    }
}

void FireDecorator::SetContactsOnFire(const Contact& contact) {
    for (const ContactPoint& point : contact.points) {
        CastleBlock* block =
            point.otherCollider ? PhysicsUtils::TryGetCastleBlock(&point.otherCollider->Object()) : nullptr;
        if (!block || !block->CanBurn() || block->IsOnFire()) {
            continue;
        }
        // SetOnFire would turn a destroyed block away, so the fire goes to the pieces that it
        // left.
        if (block->HasBeenDestroyed()) {
            SetOnFire(block->SpawnedChunks(), false, false);
        } else {
            SetOnFire(block);
        }
    }
}

void FireDecorator::Extinguish(CastleBlock* block) {
    if (FireDecorator* fire = block && block->IsOnFire() ? block->Get<FireDecorator>() : nullptr) {
        fire->DestroyDecorator(false);
        if (!block->kinematic) {
            TimelineRecorder::Note(TimelineEventType::ExtinguishFire, block->id);
        }
    }
}

void FireDecorator::OnStart() {
    StartFire(false, false, false);
}

void FireDecorator::StartFire(bool immediately, bool prewarm, bool kinematic) {
    _block = Get<CastleBlock>();
    // A fire lit through SetOnFire has already started when OnStart calls this again, and the
    // state check keeps that call from counting or scheduling it twice.
    if (_state != FireDecoratorState::None || !_block) {
        return;
    }
    // A block is not to burn and be frozen at once; IceDecorator::Freeze puts out a fire in the
    // same way.
    IceDecorator::Unfreeze(_block);
    _tween_colors = !immediately;
    _prewarm = prewarm;
    _kinematic = kinematic;
    _state = FireDecoratorState::FireScheduled;
    _block->SetOnFire(true);

    if (!kinematic) {
        // A replay's fire keeps 0 here, so it neither holds up the battle nor lowers the count
        // when it ends.
        _fire_counter = 1;
        if (++fires->count > 1 || immediately) {
            SoundManager::PlayFire(true);
        }
    }
    // Unless immediate, the delay falls between 1.1 * 0.75 = 0.825 and 1.1 * 1.5 = 1.65 seconds.
    const float delay = immediately ? 0 : startFireDelay * Random::Range(DelayShare.min, DelayShare.max);
    CallAfter("DoSetOnFire", delay, [this] { DoSetOnFire(); });
}

void FireDecorator::DoSetOnFire() {
    // The block may have been destroyed during the delay.
    if (!_block || _block->HasBeenDestroyed()) {
        return;
    }
    DoSetOnFireAnimation();
    _state = FireDecoratorState::OnFire;
    // Replay fires and blocks without hit points get the flames and charring, but from here on no
    // damage, no spreading and no trigger.
    if (_kinematic || !_block->HP()) {
        return;
    }
    _initial_hp = _block->HP()->hp;
    // With 3 hit points this gives 3 / 1.5 = 2 seconds; 1 hit point would give 0.67 and is raised
    // to 1.5, while 9 would give 6 and is cut to 3.5. The jitter comes after the clamp, so a burn
    // really lasts 1.1 to 3.9 seconds, and the divisor below stays well above zero.
    const float seconds = std::clamp(_initial_hp / damagePerSecond, minBurnTime, maxBurnTime);
    _damage_per_second = _initial_hp / (seconds + Random::Range(-BurnJitter, BurnJitter));
    TimelineRecorder::Note(TimelineEventType::SetOnFire, _block->id);
    SetJointsOnFire();
    _fire_trigger = ElementUtils::CreateSpreadTrigger(Object());
}

void FireDecorator::SetJointsOnFire() {
    for (const JointConnection* connection : Object().FindAll<JointConnection>()) {
        // A rope does not carry fire to the body at its other end.
        if (connection->otherBody && !dynamic_cast<RopeJointActor*>(connection->actor.Get())) {
            SpreadTo(connection->otherBody->Object());
        }
    }
}

void FireDecorator::OnTriggerEnter(Collider& other) {
    // While the fire is only scheduled, a touch does not pass it on.
    if (OnFire()) {
        SpreadTo(other.Object());
    }
}

void FireDecorator::OnUpdate() {
    HealthPoints* hp = OnFire() && !_kinematic && _block && !_block->HasBeenDestroyed() ? _block->HP() : nullptr;
    if (!hp || !hp->IsAlive()) {
        return;
    }
    hp->TakeDamage(Clock::Delta() * _damage_per_second);
    // Since a block without life left returns above, this is reached only in the frame in which
    // the fire uses up the last hit points, and the burn is noted once.
    if (!hp->IsAlive()) {
        TimelineRecorder::Note(TimelineEventType::Burn, _block->id);
        BurnImmediately();
    }
}

void FireDecorator::BurnImmediately() {
    CastleBlock* block = _block;
    if (!block || !block->info) {
        return;
    }
    // A bomb goes off through damage instead of burning away, so it gets no burn score or dust
    // here. In a replay it is left as it is.
    if (block->info->material == BlockMaterial::Bomb) {
        if (!_kinematic) {
            block->TakeDamage(1);
        }
        return;
    }
    if (!_kinematic) {
        ScoreBurnDown();
    }
    // The dust takes its place and shape from the flames, so it must come before ReparentFire,
    // which lets go of them.
    PopDust();
    ReparentFire();
    block->DestroyJoints();
    block->DestroyBlock();
}

void FireDecorator::ScoreBurnDown() {
    // A block with a crush score of its own earns that. Otherwise the score counts the full hit
    // points that it had when the flames took hold.
    if (_block->crushScore != Consts::Scores::Default) {
        _block->ThrowCrushScore();
    } else {
        EffectFactory::CalcScoreFromDamage(*_block, Position(), _initial_hp, _initial_hp, nullptr,
                                           _block->info->scorePrefab);
    }
}

void FireDecorator::OnCrushed() {
    if (_state != FireDecoratorState::None) {
        // The pieces are lit before this fire ends, so that their fires are counted before its own
        // is taken off. Where a piece catches, the shared count does not touch zero in between and
        // the sound is not switched off.
        SetOnFire(_block->SpawnedChunks(), true, false);
        DestroyDecorator(true);
    }
}

void FireDecorator::DestroyDecorator(bool reparent_fire) {
    _state = FireDecoratorState::None;
    DecreaseFireCounter();
    DestroyFireTrigger();
    if (reparent_fire) {
        ReparentFire();
    } else {
        EffectFactory::Destroy(_fire_effect);
    }
    if (_block) {
        if (ElementUtils::IsReusableChunk(*_block)) {
            RestoreColors();
        }
        _block->SetOnFire(false);
    }
    // At once, so that the block can catch again in this frame. The pending call and the charring go with it.
    RemoveImmediate();
}

void FireDecorator::DestroyFireTrigger() {
    if (_fire_trigger) {
        _fire_trigger->RemoveImmediate();
    }
    _fire_trigger = nullptr;
}

void FireDecorator::DecreaseFireCounter() {
    // Both DestroyDecorator and OnDisable come here, and the second call finds nothing left to
    // take back.
    if (_fire_counter == 0) {
        return;
    }
    // ResetActiveCount may have cleared the total while this fire still held its 1; the floor then
    // keeps 0 - 1 at 0.
    fires->count = std::max(0, fires->count - std::exchange(_fire_counter, 0));
    if (fires->count == 0) {
        SoundManager::PlayFire(false);
    }
}

}  // namespace pelto
