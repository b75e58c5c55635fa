#include "platform/runtime/Runtime.h"

#include "platform/base/Resettable.h"
#include "platform/scene/SceneGraph.h"
#include "platform/services/Preferences.h"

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
    // A paused game may be closed without another word, as a phone does with a game in the background, and leaving
    // is a pause too: a save that could not be written so far is tried once more.
    if (paused) {
        Preferences::Commit();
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
