#include "meta/common/LoadingSceneTransition.h"

#include "core/Consts.h"
#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "core/pool/ObjectPool.h"
#include "core/resources/ResourceFactory.h"
#include "level/file/DataInfoLevel.h"
#include "level/loading/LevelDeserializer.h"
#include "platform/scene/Scene.h"

namespace pelto {
namespace {

/// What the scene copies as it wakes besides its own tree, and draws: a battle's landscape.
std::vector<Template> PartsOf(const std::string& scene_name) {
    if (scene_name != Consts::LevelScene || Engine::TargetLevelName().empty()) {
        return {};
    }
    const std::shared_ptr<const DataInfoLevel> info = Engine::GameInfo().levels.GetItem(Engine::TargetLevelName());
    const Template background = info ? LevelDeserializer::OpeningBackground(info->levelData) : nullptr;
    return background ? std::vector{background} : std::vector<Template>();
}

}  // namespace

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
    std::vector<Template> parts = PartsOf(scene_name);
    if (!parts.empty()) {
        // Reading them the first time builds their meshes, which is this frame's share of the work.
        co_await NextFrame();
    }
    Scene::LoadAsync(scene_name, std::move(parts));
    while (Scene::IsLoading()) {
        co_await NextFrame();
    }
    on_complete();
}

}  // namespace pelto
