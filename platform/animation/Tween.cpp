/*
 * Builds the ready-made animations on `Property` and `Progress`. The helpers in the unnamed
 * namespace turn a getter and a setter into a step function, and the public functions mostly just
 * choose the pair. Apart from `Value`, which is given its start, animations read their starting
 * value at the first step, so a delayed one begins from wherever the object is by then.
 */
#include "platform/animation/Tween.h"

#include "platform/scene/Tinted.h"

namespace pelto::Tween {
namespace {

template <class T>
TweenHandle Between(TweenHost host, const T& from, const T& to, float seconds, auto step) {
    // The getter returns the fixed start, where `Property` would otherwise read a current value.
    return Property(
        host, to, seconds, [from] { return from; }, std::move(step));
}

/// `get` and `set` are members of `SceneObject`.
TweenHandle Vector(SceneObject& object, const Vec3& to, float seconds, auto get, auto set) {
    // The bound address is enough: the object is also the host, and no step runs once the owner is
    // gone.
    return Property(object, to, seconds, std::bind_front(get, &object), std::bind_front(set, &object));
}

TweenHandle OneAxis(SceneObject& object, int axis, float to, float seconds, auto get, auto set) {
    return Property(
        object, to, seconds, [=, &object] { return (object.*get)()[axis]; },
        [=, &object](float value) {
            // The vector is read afresh in each step, so the other axes keep what other code gives
            // them. Two tweens can thus move x and y of one object at the same time.
            Vec3 vector = (object.*get)();
            vector[axis] = value;
            (object.*set)(vector);
        });
}

/// `turn` gives the rotation from the first one and the progress.
TweenHandle Turning(SceneObject& object, float seconds, auto get, auto set, auto turn) {
    return Progress(object, seconds, [=, &object, from = std::optional<Quat>()](float t) mutable {
        // The first step stores the rotation. Later ones still call the getter, but `value_or`
        // ignores its result.
        from = from.value_or((object.*get)());
        (object.*set)(turn(*from, t));
    });
}

auto Towards(const Quat& to) {
    // The target is normalised once, as `slerp` expects unit quaternions. It also takes the
    // shorter of the two arcs.
    return [to = Normalized(to)](const Quat& from, float t) { return glm::slerp(from, to, t); };
}

template <class T>
TweenHandle Tinting(SceneObject& object, const T& to, float seconds, auto get, auto set) {
    // Looked up when the tween is made, so a component added later is not noticed. The reference
    // is tested again in each step, and without a component the getter answers `to` just to have a
    // value.
    const Ref<ITinted> tinted = object.Get<ITinted>();
    return Property(
        object, to, seconds, [=] { return tinted ? (*tinted.*get)() : to; },
        [=](const T& value) {
            if (tinted) {
                (*tinted.*set)(value);
            }
        });
}

}  // namespace

TweenHandle Value(TweenHost host, float from, float to, float seconds, std::function<void(float)> step) {
    return Between(host, from, to, seconds, std::move(step));
}

TweenHandle Value(TweenHost host, const Vec3& from, const Vec3& to, float seconds,
                  std::function<void(const Vec3&)> step) {
    return Between(host, from, to, seconds, std::move(step));
}

TweenHandle Value(TweenHost host, const Color& from, const Color& to, float seconds,
                  std::function<void(const Color&)> step) {
    return Between(host, from, to, seconds, std::move(step));
}

TweenHandle After(TweenHost host, float seconds, std::function<void()> call) {
    // There is no step, only a completion, which `Cancel` prevents. An animation has a single
    // completion, so calling `OnComplete` on the returned handle replaces `call`.
    return Progress(host, seconds, nullptr).OnComplete(host.owner, std::move(call));
}

TweenHandle Move(SceneObject& object, const Vec3& to, float seconds) {
    return Vector(object, to, seconds, &SceneObject::Position, &SceneObject::SetPosition);
}

TweenHandle MoveLocal(SceneObject& object, const Vec3& to, float seconds) {
    return Vector(object, to, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

TweenHandle MoveAxis(SceneObject& object, int axis, float to, float seconds) {
    return OneAxis(object, axis, to, seconds, &SceneObject::Position, &SceneObject::SetPosition);
}

TweenHandle MoveLocalAxis(SceneObject& object, int axis, float to, float seconds) {
    return OneAxis(object, axis, to, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

TweenHandle Scale(SceneObject& object, const Vec3& to, float seconds) {
    // The setter takes a pointer because `Vector` binds the object's address as its first
    // argument.
    return Vector(object, to, seconds, &SceneObject::LocalScale,
                  [](SceneObject* scaled, const Vec3& scale) { scaled->SetLocalScale(scale); });
}

TweenHandle Rotate(SceneObject& object, const Quat& to, float seconds) {
    return Turning(object, seconds, &SceneObject::Rotation, &SceneObject::SetRotation, Towards(to));
}

TweenHandle RotateLocal(SceneObject& object, const Quat& to, float seconds) {
    return Turning(object, seconds, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, Towards(to));
}

TweenHandle Spin(SceneObject& object, const Vec3& axis, float degrees, float seconds) {
    // The angle itself is scaled, not the way to a target, so 720 degrees makes two full turns and
    // stands at 180 after a quarter of the progress. Interpolating to the final rotation would
    // show no movement at all.
    return Turning(object, seconds, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation,
                   [=](const Quat& from, float t) { return from * AngleAxis(degrees * t, axis); });
}

TweenHandle Alpha(SceneObject& object, float to, float seconds) {
    // An overshooting ease hands the setter values beyond the target: from 0 to 1, `OutBack`
    // reaches about 1.1 on the way.
    return Tinting(object, to, seconds, &ITinted::Alpha, &ITinted::SetAlpha);
}

TweenHandle Tint(SceneObject& object, const Color& to, float seconds) {
    return Tinting(object, to, seconds, &ITinted::Tint, &ITinted::SetTint);
}

}  // namespace pelto::Tween
