#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class PhysicsWorld;

/// What bodies, colliders and joints share: they note that they have changed, and the simulation catches up with them
/// once, before it next runs.
class PhysicsComponent : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Has `Sync` called before the next substep, if it is still live by then.
    void RequestSync();
    /// A stored field has changed.
    virtual void OnSettingsChanged() { RequestSync(); }
    /// Stores a setting, and reacts only if it differs.
    template <class T>
    void Change(T& setting, const T& value) {
        if (setting != value) {
            setting = value;
            OnSettingsChanged();
        }
    }
    /// From the start of its `OnEnable` to the start of its `OnDisable`.
    bool IsLive() const { return _live; }

private:
    friend class Simulation;

    /// Brings its counterparts in the worlds up to date, making them if need be.
    virtual void Sync() = 0;
    /// Drops its counterpart in the world.
    virtual void LeaveWorld() = 0;

    bool _live = false;
    bool _queued = false;
};

}  // namespace pelto
