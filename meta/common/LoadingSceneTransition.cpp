#include "meta/common/LoadingSceneTransition.h"

#include "core/pool/ObjectPool.h"
#include "core/resources/ResourceFactory.h"
#include "platform/scene/Scene.h"

namespace pelto {

void LoadingSceneTransition::LoadSceneWithTransition(const std::string& scene_name) {
    if (IsUnderWay()) {
        return;
    }
    const SceneObject* object = ObjectPool::Create(ResourceFactory::GetPrefab("SceneTransition"));
    if (auto* transition = object ? object->Get<LoadingSceneTransition>() : nullptr) {
        transition->Init();
        transition->LoadScene(scene_name);
    }
}

bool LoadingSceneTransition::IsUnderWay() {
    return std::ranges::any_of(Scene::Roots(), [](const SceneObject* root) {
        return root->Get<LoadingSceneTransition>() && !root->IsDoomed();
    });
}

void LoadingSceneTransition::Init() {
    Object().KeepAcrossScenes();
}

void LoadingSceneTransition::LoadScene(const std::string& scene_name) {
    Scene::Load(LoadingScene);
    const Action finish(this, [this] { Object().Destroy(); });
    const Action loadTarget(this, [=, this] { StartRoutine(LoadYourAsyncScene(scene_name, finish)); });
    // Loading the screen a second time gives it the frames to be drawn before the target's load holds them up.
    StartRoutine(LoadYourAsyncScene(LoadingScene, loadTarget));
}

Routine LoadingSceneTransition::LoadYourAsyncScene(std::string scene_name, Action on_complete) {
    while (Scene::IsLoading()) {
        co_await NextFrame();
    }
    Scene::LoadAsync(scene_name);
    while (Scene::IsLoading()) {
        co_await NextFrame();
    }
    on_complete();
}

}  // namespace pelto
