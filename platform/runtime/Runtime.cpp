#include "platform/runtime/Runtime.h"

#include "platform/base/Resettable.h"
#include "platform/scene/SceneGraph.h"

namespace pelto {
namespace {

struct RuntimeState {
    bool quitRequested = false;
};
Resettable<RuntimeState> state;

}  // namespace

void Runtime::SetPaused(bool paused) {
    for (Component* component : Scene::FindAll<Component>()) {
        if (component->IsRunning()) {
            component->OnApplicationPause(paused);
        }
    }
}

void Runtime::RequestQuit() {
    state->quitRequested = true;
}

bool Runtime::IsQuitRequested() {
    return state->quitRequested;
}

void Runtime::Reset() {
    SceneGraph::ClearAll();
    ResetHook::RunAll();
}

}  // namespace pelto
