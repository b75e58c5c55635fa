#pragma once

#include <functional>

#include "platform/animation/Ease.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace pelto {

/// Names one value animation. Once that has ended, the setters do nothing and the getters give zero.
class TweenHandle {
public:
    static constexpr int Forever = -1;

    TweenHandle() = default;
    explicit TweenHandle(int id) : _id(id) {}

    /// Never used twice; 0 stands for no animation.
    int Id() const { return _id; }
    /// Waiting for its delay, or playing.
    bool IsRunning() const;
    bool operator==(const TweenHandle&) const = default;

    /// Seconds of one pass.
    float Duration() const;
    /// Seconds still to wait.
    float Delay() const;
    /// Passes still to play, this one included; `Forever` when endless.
    int LoopCount() const;

    TweenHandle SetDuration(float seconds) const;
    TweenHandle SetDelay(float seconds) const;
    TweenHandle SetEase(Ease ease) const;
    /// Each pass begins at the start again.
    TweenHandle SetLoops(int passes) const;
    /// A trip is two passes, there and back. Without a positive count it is endless.
    TweenHandle SetPingPong(int trips = Forever) const;
    TweenHandle SetRealTime(bool realTime = true) const;
    /// Runs once, when the animation ends or is cancelled with completion.
    TweenHandle OnComplete(Owner owner, std::function<void()> call) const;
    TweenHandle OnComplete(Action action) const;

    void Cancel() const;
    /// Leaves the value where it is and runs the completion callback.
    void CancelWithCompletion() const;
    /// Jumps to the final value, which for a ping-pong is the first, and runs the completion callback.
    void Finish() const;

private:
    int _id = 0;
};

/// Whose an animation is. It dies with its owner and survives deactivation. An animation of a component or an object is
/// also *on* that object, for `Tween::CancelAll`; one of a bare `Owner` is on none.
struct TweenHost {
    TweenHost(const Component& component) : owner(component), object(component.Object().Id()) {}
    TweenHost(const SceneObject& host) : owner(host), object(host.Id()) {}
    TweenHost(Owner free) : owner(free) {}

    Owner owner;
    EntityId object;
};

/// Starts value animations: linear and on game time unless their handle says otherwise. The first step comes in the
/// next frame. Those that move an object start from where it is when their delay has passed.
namespace Tween {

/// `step` gets the eased progress, 0 at the start and 1 at the end.
TweenHandle Progress(TweenHost host, float seconds, std::function<void(float)> step);
TweenHandle Value(TweenHost host, float from, float to, float seconds, std::function<void(float)> step);
TweenHandle Value(TweenHost host, const Vec3& from, const Vec3& to, float seconds,
                  std::function<void(const Vec3&)> step);
TweenHandle Value(TweenHost host, const Color& from, const Color& to, float seconds,
                  std::function<void(const Color&)> step);
TweenHandle After(TweenHost host, float seconds, std::function<void()> call);

/// Animates whatever `get` reads and `set` writes, from the value that it has at the first step.
template <class T, class Get, class Set>
TweenHandle Property(TweenHost host, const T& to, float seconds, Get get, Set set) {
    return Progress(host, seconds, [from = std::optional<T>(), to, get, set](float t) mutable {
        if (!from) {
            from = get();
        }
        set(t == 1 ? to : *from + (to - *from) * t);
    });
}

TweenHandle Move(SceneObject& object, const Vec3& to, float seconds);
TweenHandle MoveLocal(SceneObject& object, const Vec3& to, float seconds);
/// Along one axis (0 for x, 1 for y, 2 for z), leaving the others free.
TweenHandle MoveAxis(SceneObject& object, int axis, float to, float seconds);
TweenHandle MoveLocalAxis(SceneObject& object, int axis, float to, float seconds);
TweenHandle Scale(SceneObject& object, const Vec3& to, float seconds);
/// By the shortest way.
TweenHandle Rotate(SceneObject& object, const Quat& to, float seconds);
TweenHandle RotateLocal(SceneObject& object, const Quat& to, float seconds);
/// By any angle, about one of its own axes.
TweenHandle Spin(SceneObject& object, const Vec3& axis, float degrees, float seconds);
/// Of the object's own `ITinted` component; without one the time passes all the same.
TweenHandle Alpha(SceneObject& object, float to, float seconds);
TweenHandle Tint(SceneObject& object, const Color& to, float seconds);

/// Stops every animation on the object, without completion.
void CancelAll(const SceneObject& object);
/// Stops the animations that this very owner started.
void CancelOwnedBy(Owner owner);
/// Stops every animation there is, without completion.
void CancelEverything();
bool IsAnimating(const SceneObject& object);

/// Called by the main loop.
void AdvanceAll();

}  // namespace Tween
}  // namespace pelto
