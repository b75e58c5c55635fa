/*
 * Keeps references to one service object and its attribution component, and checks the object
 * before handing out either.
 */
#include "core/GameManagers.h"

#include "core/ServiceObject.h"
#include "core/reporting/AttributionManager.h"
#include "platform/base/Resettable.h"

namespace pelto {
namespace {

struct Managers {
    Ref<SceneObject> object;
    Ref<AttributionManager> attribution;
};
Resettable<Managers> managers;

}  // namespace

SceneObject* GameManagers::Object() {
    CheckObject();
    return managers->object;
}

AttributionManager* GameManagers::Attribution() {
    CheckObject();
    return managers->attribution;
}

void GameManagers::CheckObject() {
    // An inactive object is treated like a missing one and is looked up again.
    if (managers->object && managers->object->IsActive()) {
        return;
    }
    managers->object = FindOrMakeServiceObject("GameManagers");
    // The component's reference empties when the component is gone, so a remade object gets a
    // fresh lookup.
    if (managers->object && !managers->attribution) {
        managers->attribution = managers->object->Get<AttributionManager>();
    }
}

}  // namespace pelto
