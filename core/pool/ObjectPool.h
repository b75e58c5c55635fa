#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class Recycle;

/// Parks objects that come and go, and hands them out again, the last parked first. A template without a `Recycle` is
/// simply copied and destroyed, so callers need not know which is which. Null goes through every operation harmlessly.
class ObjectPool {
public:
    /// Null when a capped pool has none to spare. The instance keeps its world placement under `parent`.
    static SceneObject* Create(const SceneObject* prefab, SceneObject* parent = nullptr);
    static SceneObject* Create(const SceneObject* prefab, SceneObject* parent, const Vec3& position,
                               const Quat& rotation);
    static SceneObject* Create(const SceneObject* prefab, const Vec3& position, const Quat& rotation);
    /// For interface pieces: under `parent` with the template's own local pose, wherever it was used last.
    static SceneObject* CreateLocal(const SceneObject* prefab, SceneObject* parent);

    static void Destroy(SceneObject* object);
    static void DestroyRecursively(SceneObject* object);
    /// Makes sure that the template's pool has an instance ready.
    static void Cache(const SceneObject* prefab);
    /// Forgets all pools and destroys what is parked.
    static void Clear();
    static int GetInstanceCount(std::string_view poolName);

private:
    static ObjectPool& GetObjectPool(Recycle& recycle);
    static SceneObject& GetRecycledContainer();

    Recycle* PopObject(bool createIfNotFound);
    void PushObject(Recycle& recycle);
    Recycle* CreateInstance();

    Ref<Recycle> prefab;
    int InstanceCount = 0;
    std::vector<Ref<Recycle>> instance_pool;
};

}  // namespace pelto
