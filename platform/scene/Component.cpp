/*
 * Hands a component's requests on to SceneGraph, for activation and removal, and to Scheduler,
 * which gets the component's Id() with each call or routine so that it can be cancelled by that
 * later.
 */
#include "platform/scene/Component.h"

#include "platform/scene/SceneGraph.h"
#include "platform/scene/Scheduler.h"

namespace pelto {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    SceneGraph::RefreshActivation(*this);
}

void Component::Remove() {
    SceneGraph::DestroyAtFrameEnd(*this);
}

void Component::RemoveImmediate() {
    SceneGraph::Destroy(*this);
}

void Component::CallAfter(std::string_view name, float seconds, std::function<void()> call) {
    // No interval is given, so the call runs once.
    Scheduler::Call(Id(), name, seconds, std::nullopt, std::move(call));
}

void Component::CallEvery(std::string_view name, float firstSeconds, float interval, std::function<void()> call) {
    Scheduler::Call(Id(), name, firstSeconds, interval, std::move(call));
}

void Component::CancelCall(std::string_view name) {
    Scheduler::Cancel(Id(), name);
}

void Component::CancelCalls() {
    Scheduler::Cancel(Id(), std::nullopt);
}

bool Component::IsCallPending(std::string_view name) const {
    return Scheduler::IsPending(Id(), name);
}

void Component::StartRoutine(Routine routine) {
    // On an inactive object the routine is dropped, not kept for a later activation. The
    // component's own enabled flag is not looked at here.
    if (_object->IsActive()) {
        Scheduler::Start(Id(), std::move(routine));
    }
}

void Component::StopRoutines() {
    Scheduler::StopRoutines(Id());
}

}  // namespace pelto
