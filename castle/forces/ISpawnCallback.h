#pragma once

namespace pelto {

class SceneObject;

/// A component that wants to know which projectile spawned its object.
class ISpawnCallback {
public:
    virtual ~ISpawnCallback() = default;

    virtual void Spawned(SceneObject& spawner) = 0;
};

}  // namespace pelto
