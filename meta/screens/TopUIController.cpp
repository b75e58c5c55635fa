/*
 * Switches between states that each have an object, telling the old and the new object and moving
 * the camera to the new one's viewpoint. `SetState` drives all of it; what has to wait for the
 * camera is passed to `MoveCamera` as a callback, which runs at once when there is no viewpoint or
 * no tweener. By default the old object therefore stays active during the glide and is put away on
 * arrival.
 */
#include "meta/screens/TopUIController.h"

#include "core/pool/ObjectPool.h"
#include "meta/screens/CameraTweener.h"
#include "meta/screens/IUIState.h"
#include "platform/base/Resettable.h"
#include "platform/render/Camera.h"

namespace pelto {
namespace {

Resettable<TopUIController::State> nextDefaultState;

void Tell(const SceneObject* object, void (IUIState::*operation)()) {
    if (IUIState* state = object ? object->Get<IUIState>() : nullptr) {
        (state->*operation)();
    }
}

}  // namespace

void TopUIController::StateData::Describe(Fields& fields) {
    fields("state", state);
    fields("go", go);
    fields("prefab", prefab);
    fields("transitionTime", transitionTime);
    fields("destroyOnChange", destroyOnChange);
    fields("deactivateAfterTween", deactivateAfterTween);
}

void TopUIController::SetNextDefaultState(State s) {
    *nextDefaultState = s;
}

void TopUIController::Describe(Fields& fields) {
    fields("stateData", stateData);
    fields("state", _state);
}

void TopUIController::DescribeHandlers(Handlers& handlers) {
    handlers("ShowLS", [this] { ShowLS(); });
}

void TopUIController::OnCreate() {
    // Read and cleared in one step, so a request applies to one controller alone. Without a
    // request, the state already in `_state` is entered from itself, which activates or creates
    // its object.
    const State asked = std::exchange(*nextDefaultState, State::None);
    _immediate_transition = asked != State::None;
    SetState(_immediate_transition ? asked : _state);
}

TopUIController::StateData* TopUIController::GetStateData(State s) {
    const auto found = std::ranges::find(stateData, s, &StateData::state);
    return found != stateData.end() ? &*found : nullptr;
}

void TopUIController::SetState(State s) {
    const StateData* current = GetStateData(_state);
    StateData* next = GetStateData(s);
    if (!current || !next) {
        Log::Error(Object().Path(), " has no data for a state that it is switched from or to");
        return;
    }
    const State left = std::exchange(_state, s);
    Tell(current->go, &IUIState::Deactivate);
    // When a state is entered again from itself, its object is put away here and brought back
    // below; with `destroyOnChange` that makes a new one from the prefab.
    const bool lingers = current->deactivateAfterTween && left != s;
    if (!lingers) {
        PutAway(left);
    }
    if (next->go) {
        next->go->SetActive(true);
    } else {
        next->go = ObjectPool::Create(next->prefab);
    }
    Tell(next->go, &IUIState::Activate);
    MoveCamera(*next, [this, left, lingers, shown = next->go] {
        Tell(shown, &IUIState::PostActivate);
        // The player may have turned back before the camera arrived.
        if (lingers && left != _state) {
            PutAway(left);
        }
    });
    // Cleared after `MoveCamera` has read it, so that later switches glide.
    _immediate_transition = false;
}

// There must be data for `s`. Clearing `go` on destruction is what makes `SetState` create the
// object next time.
void TopUIController::PutAway(State s) {
    StateData& data = *GetStateData(s);
    if (data.destroyOnChange) {
        ObjectPool::Destroy(std::exchange(data.go, nullptr));
    } else if (data.go) {
        data.go->SetActive(false);
    }
}

void TopUIController::MoveCamera(const StateData& next, std::function<void()> on_arrival) {
    SceneObject* viewpoint = next.go ? next.go->At("SceneCameraParams") : nullptr;
    CameraTweener* tweener = Camera::Main() ? Camera::Main()->Get<CameraTweener>() : nullptr;
    if (viewpoint && tweener) {
        tweener->TweenTo(*viewpoint, _immediate_transition ? 0 : next.transitionTime, {this, std::move(on_arrival)});
    } else {
        on_arrival();
    }
}

}  // namespace pelto
