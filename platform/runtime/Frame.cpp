#include <malloc.h>

#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/base/Clock.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Quality.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneChange.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/Scheduler.h"
#include "platform/services/Preferences.h"
#include "platform/services/ServiceReplies.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FingerRouting.h"

namespace pelto {
namespace {

/// A longer frame is cut to this, so that a slow machine slows the game down instead of falling ever further behind.
constexpr float LongestFrame = 0.1f;

/// What the new scene draws keeps its copy on the graphics card; the rest lets go of it, and the scenery of the scene
/// that has closed is built again if it is ever shown again.
void ForgetUnusedMeshes() {
    std::vector<const Mesh*> drawn;
    for (const MeshRenderer* renderer : Scene::FindAll<MeshRenderer>(Search::All)) {
        drawn.push_back(renderer->SharedMesh().get());
    }
    Graphics::ReleaseMeshes(drawn);
    Mesh::ForgetUnused(drawn);
}

/// Builds one of the large meshes that the incoming scene draws and that is not built, and has those that are built
/// uploaded by the frames drawn meanwhile, so that the loading screen's frames share the work out and the change itself
/// does little of it. False when nothing was left to start.
bool PrepareIncomingMeshes(std::span<const Template> incoming) {
    std::vector<std::shared_ptr<Mesh>> meshes;
    for (const Template& part : incoming) {
        for (const MeshRenderer* renderer :
             part ? part->FindAll<MeshRenderer>(Search::All) : std::vector<MeshRenderer*>()) {
            if (const std::shared_ptr<Mesh>& mesh = renderer->SharedMesh()) {
                meshes.push_back(mesh);
            }
        }
    }
    const auto unbuilt = std::ranges::find_if(meshes, &Mesh::IsForgotten);
    if (unbuilt != meshes.end()) {
        (*unbuilt)->Recall();
    }
    return Graphics::UploadAhead(meshes) || unbuilt != meshes.end();
}

}  // namespace

void Runtime::Tick(float realSeconds) {
    Clock::Advance(std::min(realSeconds, LongestFrame));
    SceneGraph::StartComponents();
    Physics::Advance(Clock::Delta());

    Input::BeginFrame();
    RouteFingersToUi();
    Input::RaiseEvents();

    ServiceReplies::Deliver();
    Preferences::RetryIfFailing();
    Scene::Run(Phase::Update);
    Scheduler::RunCalls();
    Scheduler::RunRoutines();
    Tween::AdvanceAll();

    Scene::Run(Phase::LateUpdate);

    Audio::Advance(Clock::RealDelta());
    SceneGraph::EndFrame();
    Canvas::ArrangeAll();
    if (Scene::IsLoading()) {
        Quality::NoteSceneChange();
    }
    if (SceneChange::Begin(PrepareIncomingMeshes)) {
        Physics::StartFreshWorld();
        SceneChange::Complete();
        ForgetUnusedMeshes();
        // Building a scene's meshes leaves tens of megabytes free, which the allocator would otherwise keep.
        malloc_trim(0);
    }
}

}  // namespace pelto
