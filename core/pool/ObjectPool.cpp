/*
 * Keeps one pool per pool name in a shared registry and moves instances between the scene and one
 * container object. Creating goes through GetObjectPool to PopObject, which takes the last parked
 * instance or has CreateInstance copy the template. Destroying shuts the instance down, moves it
 * under the container and pushes it back, with the recycled flag telling which side it is on. Both
 * the pools and the container are tied to a scene, so looking up either first drops what a
 * finished scene left.
 */
#include "core/pool/ObjectPool.h"

#include "core/pool/Recycle.h"
#include "core/utils/CommonUtils.h"
#include "platform/base/Assert.h"
#include "platform/base/Resettable.h"

namespace pelto {
namespace {

struct PoolRegistry {
    std::map<std::string, ObjectPool, std::less<>> pools;
    Ref<SceneObject> recycled_container;
};
Resettable<PoolRegistry> registry;

/// A scene may park objects in the frame in which it ends, after its last `Clear`. They go down with it.
void ForgetPoolsOfOldScene() {
    // A Ref to a destroyed object reads as null but keeps its id, while one that was never set or
    // was reset by Clear has the default id. Only the first means that the container died with its
    // scene.
    if (!registry->recycled_container && registry->recycled_container.Id() != EntityId{}) {
        ObjectPool::Clear();
    }
}

}  // namespace

SceneObject* ObjectPool::Create(const SceneObject* prefab, SceneObject* parent) {
    Recycle* recycle = prefab ? prefab->Get<Recycle>() : nullptr;
    SceneObject* instance = nullptr;
    if (!recycle) {
        instance = Scene::Instantiate(prefab);
    } else if (Recycle* taken = GetObjectPool(*recycle).PopObject(true)) {
        instance = &taken->Object();
    }
    if (instance && parent) {
        instance->SetParent(parent);
    }
    return instance;
}

SceneObject* ObjectPool::Create(const SceneObject* prefab, SceneObject* parent, const Vec3& position,
                                const Quat& rotation) {
    SceneObject* instance = Create(prefab, parent);
    if (instance) {
        instance->SetPose(position, rotation);
    }
    return instance;
}

SceneObject* ObjectPool::Create(const SceneObject* prefab, const Vec3& position, const Quat& rotation) {
    return Create(prefab, nullptr, position, rotation);
}

SceneObject* ObjectPool::CreateLocal(const SceneObject* prefab, SceneObject* parent) {
    SceneObject* instance = Create(prefab);
    if (instance) {
        // The parent comes first, so that the local pose set next is relative to it and replaces
        // what the last use left.
        instance->SetParent(parent, Keep::Local);
        instance->SetLocalPosition(prefab->LocalPosition());
        instance->SetLocalRotation(prefab->LocalRotation());
        instance->SetLocalScale(prefab->LocalScale());
    }
    return instance;
}

void ObjectPool::Destroy(SceneObject* object) {
    if (!object || !object->IsAlive()) {
        return;
    }
    Recycle* recycle = object->Get<Recycle>();
    if (!recycle) {
        object->Destroy();
        return;
    }
    // A second call for a parked instance ends here, and so does one for an object already due for
    // destruction, which must not be parked.
    if (recycle->IsRecycled() || object->IsDoomed()) {
        return;
    }
    // Marked first: shutting down may lead back here, and an instance parked twice would be handed out twice.
    recycle->SetRecycled(true);
    recycle->Shutdown();
    object->SetParent(&GetRecycledContainer());
    GetObjectPool(*recycle).PushObject(*recycle);
}

void ObjectPool::DestroyRecursively(SceneObject* object) {
    if (!object) {
        return;
    }
    // Nested instances are parked first, which moves them out from under the object; otherwise
    // they would be destroyed along with it. If the root was parked in this loop, the last call
    // finds it recycled and does nothing.
    for (Recycle* recycle : object->FindAll<Recycle>()) {
        Destroy(&recycle->Object());
    }
    Destroy(object);
}

void ObjectPool::Cache(const SceneObject* prefab) {
    if (prefab && prefab->Get<Recycle>()) {
        // With an instance already parked, this takes it out and puts it back, so the count stays
        // the same.
        Destroy(Create(prefab));
    }
}

void ObjectPool::Clear() {
    registry->pools.clear();
    if (SceneObject* container = std::exchange(registry->recycled_container, nullptr)) {
        container->Destroy();
    }
}

int ObjectPool::GetInstanceCount(std::string_view poolName) {
    const auto found = registry->pools.find(poolName);
    return found == registry->pools.end() ? 0 : found->second.InstanceCount;
}

ObjectPool& ObjectPool::GetObjectPool(Recycle& recycle) {
    ForgetPoolsOfOldScene();
    // Written back to the component, so renaming the object later does not change its pool.
    if (recycle.pool_name.empty()) {
        recycle.pool_name = recycle.Name();
    }
    const auto [entry, isNew] = registry->pools.try_emplace(recycle.pool_name);
    ObjectPool& pool = entry->second;
    if (!pool.prefab) {
        if (!isNew) {
            CommonUtils::Print("GetObjectPool -> prefab is NULL!");
        }
        pool.prefab = recycle;
    }
    return pool;
}

SceneObject& ObjectPool::GetRecycledContainer() {
    ForgetPoolsOfOldScene();
    if (!registry->recycled_container) {
        registry->recycled_container = Scene::Create("~ObjectPool");
    }
    return *registry->recycled_container;
}

Recycle* ObjectPool::PopObject(bool createIfNotFound) {
    if (instance_pool.empty()) {
        // InstanceCount covers all that the pool has made, in use or parked. With max_count 3 and
        // three in use the caller gets null, until one is parked and can be reused.
        const bool hasRoom = prefab->max_count < 0 || InstanceCount < prefab->max_count;
        return createIfNotFound && hasRoom ? CreateInstance() : nullptr;
    }
    Recycle* instance = instance_pool.back();
    // Taken off the list before Restart runs, since a component's Restart may itself create or
    // destroy pooled objects.
    instance_pool.pop_back();
    if (!instance) {
        CommonUtils::Print("Null instance found!");
        return nullptr;
    }
    instance->SetRecycled(false);
    instance->Restart();
    return instance;
}

void ObjectPool::PushObject(Recycle& recycle) {
    // Parked twice, it would be handed out twice; parked in another template's pool, it would be handed out for it.
    PELTO_ASSERT(std::ranges::find(instance_pool, &recycle, &Ref<Recycle>::Get) == instance_pool.end());
    // The last case covers a pool whose prefab is itself an instance, as when one is returned
    // after Clear: its siblings share its origin.
    PELTO_ASSERT(!recycle.Origin() || recycle.Origin() == prefab || recycle.Origin() == prefab->Origin());
    instance_pool.emplace_back(recycle);
}

Recycle* ObjectPool::CreateInstance() {
    ++InstanceCount;
    Recycle* instance = Scene::Instantiate<Recycle>(&prefab->Object());
    instance->SetOrigin(*prefab);
    instance->Restart();
    return instance;
}

}  // namespace pelto
