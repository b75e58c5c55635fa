/*
 * Searches before it makes anything, so a later call finds the object made earlier, while that is
 * active, and makes no twin.
 */
#include "core/ServiceObject.h"

#include "core/pool/ObjectPool.h"
#include "core/resources/ResourceFactory.h"
#include "platform/scene/Scene.h"

namespace pelto {

SceneObject* FindOrMakeServiceObject(std::string_view name) {
    if (SceneObject* found = Scene::FindObject(name)) {
        return found;
    }
    SceneObject* made = ObjectPool::Create(ResourceFactory::GetPrefab(name));
    if (made) {
        made->KeepAcrossScenes();
    }
    return made;
}

}  // namespace pelto
