/*
 * Plays the entrance of a level: parts fly up from below, grow or pop in, one shortly after
 * another, and then the battle's physics starts. `StartBuildUp` collects the parts, switches
 * physics off and gives each moving part a tween through `Animate`. `_tween_number` counts the
 * tweens under way, and the one that brings it to zero calls `BuildUpDone`. That switches physics
 * on, initialises flags and birds and reports completion. An immediate build-up goes straight
 * there.
 */
#include "level/sublevels/LevelBuildUp.h"

#include "castle/joints/JointActor.h"
#include "castle/joints/JointConnection.h"
#include "castle/units/Character2D.h"
#include "castle/units/Flag.h"
#include "core/events/GameEvents.h"
#include "core/sound/SoundManager.h"
#include "level/birds/BGBird.h"
#include "platform/animation/Tween.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"
#include "weapons/effects/EffectFactory.h"

namespace pelto {

namespace {

constexpr float LongestStagger = 0.04f;  ///< Seconds from one block's start to the next one's.
constexpr float ShortestMotion = 0.25f;  ///< Seconds.
constexpr float LongestMotion = 0.4f;
/// What grows or pops in starts a little later than the blocks around it.
constexpr float LateFactor = 1.1f;

/// A block sets out this far under the ground and behind its place; a taller one further down.
constexpr float StartDepth = 20;
constexpr float StartBehind = 10;
constexpr float TallBlockDepthFactor = 1.2f;
constexpr Vec3 LargestStartTurn{45, 90, 90};
/// It has stopped turning after this share of its flight.
constexpr float TurningShare = 0.95f;

template <class T>
std::vector<Ref<T>> Collect(const SceneObject& root) {
    const std::vector<T*> found = root.FindAll<T>();
    return {found.begin(), found.end()};
}

// Parts may be destroyed while the build-up runs, so an entry can have become null since it was
// collected.
template <class T>
void ForEachLiving(const std::vector<Ref<T>>& list, auto action) {
    for (T* item : list) {
        if (item) {
            action(*item);
        }
    }
}

// The turn is only for show, as each block ends in its own rotation whatever was drawn here.
Quat RandomStartTurn() {
    Vec3 turn;
    for (int axis = 0; axis < 3; ++axis) {
        turn[axis] = CosmeticRandom::Range(-LargestStartTurn[axis], LargestStartTurn[axis]);
    }
    return FromEuler(turn);
}

}  // namespace

void LevelBuildUp::Initialize(bool immediate) {
    _immediate = immediate;
    StartBuildUp();
}

// Ends the motion without `BuildUpDone`, so the callback does not run and physics stays as it was.
void LevelBuildUp::CancelBuildUp() {
    Tween::CancelOwnedBy(this);
    CancelCalls();
    ForEachLiving(_blocks, [](CastleBlock& block) { Tween::CancelAll(block.Object()); });
    _tween_number = 0;
}

float LevelBuildUp::GetObjectHeight(const SceneObject& object) {
    std::optional<Bounds> bounds;
    for (const Renderer* renderer : object.FindAll<Renderer>()) {
        // The first renderer's bounds start the box, so that the world's origin is not included by
        // accident. An object without renderers has height 0.
        bounds = bounds.value_or(renderer->WorldBounds());
        bounds->Include(renderer->WorldBounds());
    }
    return bounds ? bounds->Size().y : 0;
}

float LevelBuildUp::GetTweenTime() {
    // It decides when physics starts, so it is not only for the eye.
    return Random::Range(ShortestMotion, LongestMotion);
}

void LevelBuildUp::StartBuildUp() {
    // Needed for an immediate build-up too, because `BuildUpDone` works on the collected lists.
    CollectParts();
    if (_immediate || _blocks.empty()) {
        BuildUpDone();
        return;
    }
    // Has to come before the motion, or gravity and collisions would disturb blocks on their way.
    SetPhysicsEnabled(false);
    SetAllInMotion();
    CallAfter("PlaySound", startDelay,
              [] { SoundManager::PlayRandomShot(SoundManager::LevelSoundList().level_build_up); });
}

void LevelBuildUp::CollectParts() {
    _colliders = Collect<Collider>(Object());
    _characters = Collect<Character>(Object());
    _joints_actors = Collect<JointActor>(Object());
    _joint_connections = Collect<JointConnection>(Object());
    _birds = Collect<BGBird>(Object());
    _flags = Collect<Flag>(Object());
    _bodies = Collect<RigidBody>(Object());
    _blocks = Collect<CastleBlock>(Object());
    // Lower blocks set out first, so the castle rises from the ground up. Blocks of equal height
    // keep the order in which they were found.
    std::ranges::stable_sort(_blocks, {}, [](const CastleBlock* block) { return block->Object().LocalPosition().y; });
}

void LevelBuildUp::SetPhysicsEnabled(bool enabled) {
    ForEachLiving(_colliders, [&](Collider& collider) { collider.SetEnabled(enabled); });
    ForEachLiving(_bodies, [&](RigidBody& body) {
        // Tagged bodies keep their gravity setting throughout, as they are not moved either.
        if (!body.Object().HasTag(Consts::SkipFromBuildUp)) {
            body.SetUseGravity(enabled);
        }
    });
    ForEachLiving(_characters, [&](Character& character) {
        if (auto* flat = dynamic_cast<Character2D*>(&character)) {
            flat->SetAnimationEnabled(enabled);
        }
    });
    ForEachLiving(_joints_actors, [&](JointActor& actor) {
        // Joints are inactive while their blocks are apart, and are initialised only once active
        // again.
        actor.Object().SetActive(enabled);
        if (enabled) {
            actor.Init();
        }
    });
    ForEachLiving(_joint_connections, [&](JointConnection& connection) {
        if (enabled && connection.delayed) {
            connection.CreateDelayedJoint();
        }
    });
}

void LevelBuildUp::SetAllInMotion() {
    // With an `effectTime` of 2, 100 blocks start 0.02 seconds apart, while 20 blocks would get
    // 0.1 and are held to 0.04. The list is not empty here, so the division is sound.
    const float stagger = std::min(effectTime / static_cast<float>(_blocks.size()), LongestStagger);
    for (const CastleBlock* block : _blocks) {
        SceneObject& object = block->Object();
        if (object.HasTag(Consts::SkipFromBuildUp) || object.HasTag(Consts::PlatformTag)) {
            continue;
        }
        // The count rises only in `Animate`, so skipped blocks leave no gap in the sequence.
        const float delay = startDelay + stagger * static_cast<float>(_tween_number);
        if (object.Get<Character>() || block->skipFromBuildUp) {
            SetScaleInMotion(object, delay);
        } else if (object.Get<Flag>()) {
            SetFlagInMotion(object, delay);
        } else {
            SetInMotion(object, delay);
        }
    }
    ForEachLiving(_birds, [&](BGBird& bird) {
        SetScaleInMotion(bird.Object(), startDelay + stagger * static_cast<float>(_tween_number));
    });
    // If every block was skipped and there are no birds, no tween will end the build-up, so it
    // ends here.
    if (_tween_number == 0) {
        BuildUpDone();
    }
}

void LevelBuildUp::SetInMotion(SceneObject& object, float delay) {
    const Vec3 home = object.LocalPosition();
    const Quat upright = object.LocalRotation();
    const Vec3 place = object.Position();
    object.SetRotation(RandomStartTurn());
    // Measured after the turn, because a turned block can reach higher than an upright one.
    const float height = GetObjectHeight(object);
    // A block 10 high starts at y -20, one 30 high at -36.
    object.SetPosition(
        {place.x, height > StartDepth ? -TallBlockDepthFactor * height : -StartDepth, place.z + StartBehind});

    Animate(object, delay,
            [=, start = object.LocalPosition(), turned = object.LocalRotation()](SceneObject& block, float t) {
                // The last step sets the exact home, so no rounding from the interpolation remains
                // in the castle.
                block.SetLocalPosition(t < 1 ? glm::mix(start, home, t) : home);
                // The turn is half done at 0.475 of the flight and complete from 0.95 on.
                block.SetLocalRotation(t < TurningShare ? glm::slerp(turned, upright, t / TurningShare) : upright);
            });
}

void LevelBuildUp::SetScaleInMotion(SceneObject& object, float delay) {
    const Vec3 scale = object.LocalScale();
    object.SetLocalScale(0.0f);
    Animate(object, LateFactor * delay, [scale](SceneObject& growing, float t) { growing.SetLocalScale(scale * t); });
}

void LevelBuildUp::SetFlagInMotion(SceneObject& object, float delay) {
    object.SetActive(false);
    // The flag does not grow. It stays hidden until its tween ends and then appears at once.
    Animate(object, LateFactor * delay, [](SceneObject& flag, float t) { flag.SetActive(t >= 1); });
}

/// The motion is the build-up's own, so that it still ends, and is counted, should its object be destroyed on the way.
void LevelBuildUp::Animate(SceneObject& object, float delay, std::function<void(SceneObject&, float)> step) {
    // Each increment is matched by one `MoveTweenComplete`, and the build-up ends when they
    // balance.
    ++_tween_number;
    const Ref<SceneObject> target = object;
    const auto advance = [target, step](float t) {
        if (target) {
            step(*target, t);
        }
    };
    Tween::Progress(*this, GetTweenTime(), advance).SetDelay(delay).OnComplete(this, [this, target] {
        if (target) {
            EffectFactory::Create("Puff4SemiTransp", target->Position(), true, 0);
        }
        MoveTweenComplete();
    });
}

void LevelBuildUp::MoveTweenComplete() {
    if (--_tween_number == 0) {
        BuildUpDone();
    }
}

void LevelBuildUp::BuildUpDone() {
    // Physics and joints come back before flags and birds are initialised. The callback and then
    // the event follow, when everything is ready.
    SetPhysicsEnabled(true);
    ForEachLiving(_flags, [](Flag& flag) { flag.Init(); });
    ForEachLiving(_birds, [](BGBird& bird) { bird.Init(); });
    _callback();
    GameEvents::Dispatch<Events::LevelBuildUpCompleted>();
}

}  // namespace pelto
