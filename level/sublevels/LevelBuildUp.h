#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace pelto {

class BGBird;
class CastleBlock;
class Character;
class Flag;
class JointActor;
class JointConnection;
class RigidBody;

/// Raises a castle: blocks fly up from under the ground, defenders grow, flags pop in. Physics waits for the last of
/// them.
class LevelBuildUp final : public Component {
public:
    using DoneCallback = Action;

    static constexpr float effectTime = 0.5f;  ///< Seconds over which the blocks' starts are spread.

    float startDelay = 0;  ///< Seconds before the first block moves.

    void SetOnComplete(DoneCallback callback) { _callback = std::move(callback); }
    /// With `immediate` nothing moves, and it has finished when this returns.
    void Initialize(bool immediate);
    bool IsWorking() const { return _tween_number > 0; }
    /// Leaves everything where it is, with physics off, and never completes.
    void CancelBuildUp();

    static float GetObjectHeight(const SceneObject& object);
    static float GetTweenTime();

private:
    void StartBuildUp();
    void CollectParts();
    void SetPhysicsEnabled(bool enabled);
    void SetAllInMotion();
    void SetInMotion(SceneObject& object, float delay);
    void SetScaleInMotion(SceneObject& object, float delay);
    void SetFlagInMotion(SceneObject& object, float delay);
    void Animate(SceneObject& object, float delay, std::function<void(SceneObject&, float)> step);
    void MoveTweenComplete();
    void BuildUpDone();

    std::vector<Ref<Collider>> _colliders;
    std::vector<Ref<Character>> _characters;
    std::vector<Ref<JointActor>> _joints_actors;
    std::vector<Ref<JointConnection>> _joint_connections;
    std::vector<Ref<Flag>> _flags;
    std::vector<Ref<RigidBody>> _bodies;
    std::vector<Ref<CastleBlock>> _blocks;  ///< Lowest first.
    std::vector<Ref<BGBird>> _birds;
    int _tween_number = 0;
    DoneCallback _callback;
    bool _immediate = false;
};

}  // namespace pelto
