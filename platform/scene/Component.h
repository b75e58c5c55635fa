#pragma once

#include <functional>
#include <string_view>

#include "platform/base/Clock.h"
#include "platform/data/Fields.h"
#include "platform/scene/Callback.h"
#include "platform/scene/Handler.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace pelto {

class Collider;
struct Contact;

/// A piece of behaviour or data on a scene object.
///
/// `OnCreate` and `OnEnable` run inside instantiation, once the whole tree and its references exist; on an inactive
/// object they wait for its first activation. A per-frame callback that is not overridden is called once and never
/// again, so an override must not call `Component`'s own. The constructor also runs for templates: leave all side
/// effects to `OnCreate`.
class Component : public Entity {
public:
    /// Lists the stored fields. A subclass calls its base first.
    virtual void Describe(Fields&) {}
    /// Lists the operations that templates may name, as a button's action for instance.
    virtual void DescribeHandlers(Handlers&) {}

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Before its first physics step or update.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() { Skip(Phase::PhysicsStep); }
    virtual void OnUpdate() { Skip(Phase::Update); }
    virtual void OnLateUpdate() { Skip(Phase::LateUpdate); }
    virtual void OnDisable() {}
    /// Only after an `OnCreate`.
    virtual void OnDestroy() {}

    /// Another collider has begun to touch this object's.
    virtual void OnContact(const Contact&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// The game lost or regained the player's attention.
    virtual void OnApplicationPause(bool /*paused*/) {}

    /// While it runs: its object's world pose or scale was set, directly or through an ancestor.
    virtual void OnPoseChanged() { _watchesPose = false; }
    /// While it runs: its object or an ancestor has a new parent.
    virtual void OnHierarchyChanged() {}
    /// Running or not: its object has a new parent, or is part of a tree that was just built (`Keep::Local`).
    virtual void OnPlaced(Keep) {}
    /// While it runs: its object has a new layer.
    virtual void OnLayerChanged() {}

    SceneObject& Object() const { return *_object; }
    const std::string& Name() const { return _object->Name(); }
    Vec3 Position() const { return _object->Position(); }
    Quat Rotation() const { return _object->Rotation(); }
    /// A component of the same object.
    template <class T>
    T* Get() const {
        return _object->Get<T>();
    }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: enabled, on an active object.
    bool IsRunning() const { return _running; }
    /// Takes the component off its object at the end of the frame.
    void Remove();
    void RemoveImmediate();

    /// Delayed calls run on game time, die with the component and survive its deactivation. Calls may share a name,
    /// which must be a literal.
    void CallAfter(std::string_view name, float seconds, std::function<void()> call);
    void CallEvery(std::string_view name, float firstSeconds, float interval, std::function<void()> call);
    void CancelCall(std::string_view name);
    void CancelCalls();
    bool IsCallPending(std::string_view name) const;

    /// Runs it up to its first wait at once. It stops when the object is deactivated.
    void StartRoutine(Routine routine);
    void StopRoutines();

private:
    friend class SceneGraph;
    friend class SceneObject;

    void Skip(Phase phase) { _skippedPhases |= 1 << static_cast<int>(phase); }

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _dying = false;
    bool _watchesPose = true;
    std::uint8_t _skippedPhases = 0;
    std::uint8_t _listedPhases = 0;
};

}  // namespace pelto
