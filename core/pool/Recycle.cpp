/*
 * Carries a pooled instance through its uses: Restart activates it, tells its components and
 * starts the timed return, and Shutdown undoes this in reverse before parking.
 */
#include "core/pool/Recycle.h"

#include "core/pool/ObjectPool.h"
#include "platform/animation/Tween.h"

namespace pelto {

void Recycle::Describe(Fields& fields) {
    fields("pool_name", pool_name);
    fields("destroyDelay", destroyDelay);
    fields("max_count", max_count);
}

void Recycle::OnCreate() {
    // Gathered once from the whole subtree, so a component added later is not told of restarts and
    // shutdowns.
    const std::vector<IRecyclable*> found = Object().FindAll<IRecyclable>();
    recyclable_components.assign(found.begin(), found.end());
}

void Recycle::Restart() {
    Object().SetActive(true);
    Tell(&IRecyclable::Restart);
    // Zero still schedules a return; only a negative delay leaves the instance out until someone
    // destroys it.
    if (destroyDelay >= 0) {
        CallAfter("DestroyInTime", destroyDelay, [this] { DestroyInTime(); });
    }
}

void Recycle::Shutdown() {
    CancelCalls();
    // An animation or a timed return left running would reach into the object's next use.
    Tween::CancelAll(Object());
    Tell(&IRecyclable::Shutdown);
    Object().SetActive(false);
}

void Recycle::DestroyInTime() {
    ObjectPool::Destroy(&Object());
}

void Recycle::Tell(void (IRecyclable::*operation)()) {
    for (IRecyclable* component : recyclable_components) {
        // A component destroyed since OnCreate reads as null and is skipped.
        if (component) {
            (component->*operation)();
        }
    }
}

}  // namespace pelto
