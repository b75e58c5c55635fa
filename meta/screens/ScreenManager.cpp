/*
 * Swaps one screen for another: the old screen's objects are hidden, the new one's are shown, and
 * the volume follows. Changes by name and back through the history also go through `ShowState`,
 * whose order matters. `Leave` needs to know the next screen, `UpdateHistory` reads `currentState`
 * before it is replaced, and `UpdateMixer` reads it afterwards.
 */
#include "meta/screens/ScreenManager.h"

#include "meta/screens/ScreenState.h"
#include "meta/screens/ScreenView.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"

namespace pelto {
namespace {

constexpr float MixerSeconds = 0.1f;

}  // namespace

void ScreenManager::Describe(Fields& fields) {
    fields("currentState", currentState);
    fields("pauseSnapshot", pauseSnapshot);
    fields("gameSnapshot", gameSnapshot);
    fields("uiSnapshot", uiSnapshot);
}

void ScreenManager::DescribeHandlers(Handlers& handlers) {
    handlers("ShowPreviousState", [this] { ShowPreviousState(); });
}

void ScreenManager::ShowState(ScreenState* state) {
    ScreenState* from = currentState;
    if (state == from) {
        return;
    }
    if (from) {
        Leave(*from, state);
    }
    UpdateHistory(state);
    currentState = state;
    if (state) {
        Enter(*state, from);
    }
    UpdateMixer();
}

void ScreenManager::ShowPreviousState() {
    if (!previousStates.empty()) {
        ShowState(previousStates.back());
    }
}

void ScreenManager::ShowStateWithName(std::string_view state_name) {
    if (const SceneObject* child = Object().At(state_name)) {
        ShowState(child->Get<ScreenState>());
    }
}

void ScreenManager::Leave(ScreenState& state, const ScreenState* next) {
    for (SceneObject* object : state.gameObjects) {
        if (!object) {
            continue;
        }
        if (auto* view = object->Get<ScreenView>()) {
            view->OnExitState(state);
        }
        // An object that both screens list stays active instead of going off and on; its view
        // still hears of the exit and then of the entry.
        if (!next || std::ranges::count(next->gameObjects, object, &Ref<SceneObject>::Get) == 0) {
            object->SetActive(false);
        }
    }
}

void ScreenManager::Enter(ScreenState& state, ScreenState* from) {
    for (SceneObject* object : state.gameObjects) {
        if (!object) {
            continue;
        }
        object->SetActive(true);
        if (auto* view = object->Get<ScreenView>()) {
            view->OnEnterState(state, from);
        }
    }
}

void ScreenManager::UpdateHistory(ScreenState* next) {
    if (!next || !next->isPopup) {
        previousStates.clear();
        return;
    }
    // Going from A to popup B to popup C leaves A and B here. Going back to B finds it and cuts
    // the list to A, so B is not returned to twice.
    const auto earlier = std::ranges::find(previousStates, next, &Ref<ScreenState>::Get);
    if (earlier != previousStates.end()) {
        previousStates.erase(earlier, previousStates.end());
    } else {
        // Still the screen being left. If none was shown, null is kept, and going back shows none.
        previousStates.push_back(currentState);
    }
}

void ScreenManager::UpdateMixer() {
    const Snapshot& wanted = currentState && currentState->Name() == "GameState" ? gameSnapshot : uiSnapshot;
    // The volumes are compared, so screens with equal settings start no second fade.
    if (wanted && wanted != _currentSnapshot) {
        _currentSnapshot = wanted;
        Tween::Value(*this, Audio::MasterVolume(), *wanted, MixerSeconds, Audio::SetMasterVolume).SetRealTime();
    }
}

}  // namespace pelto
