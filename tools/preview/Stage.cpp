/*
 * Photographs one subject in a scene that a `Stage` sets up and tears down. The constructor sets
 * the light and creates the camera that `Frame` relies on; the destructor destroys the scene's
 * roots. `Photograph` shows the subject, lets time pass, measures what is visible and only then
 * adds the ground and aims the camera. Light, scene and renderer roster are global, so two stages
 * at once would share them.
 */
#include "tools/preview/Stage.h"

#include <iomanip>

#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Lighting.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/TextLayout.h"

namespace pelto {
namespace {

constexpr float FrameSeconds = 1.0f / 60;
constexpr float FieldOfView = 28;
constexpr Color Turf{0.45f, 0.7f, 0.27f};
constexpr Lighting Night{.ambientSky{0.36f, 0.42f, 0.66f},
                         .ambientEquator{0.3f, 0.34f, 0.54f},
                         .ambientGround{0.2f, 0.2f, 0.32f},
                         .sunColor{0.24f, 0.3f, 0.38f},
                         .skyTop{0.05f, 0.08f, 0.25f},
                         .skyHorizon{0.2f, 0.28f, 0.5f}};

MeshRenderer& ShowMesh(const std::string& name) {
    MeshRenderer& renderer = Scene::Create(name).Add<MeshRenderer>();
    renderer.SetSharedMesh(Resources::Named<Mesh>(name));
    return renderer;
}

SceneObject* Show(const std::string& name) {
    // A prefab wins over a mesh of the same name.
    if (Resources::FileNamed("Prefabs", name)) {
        return Scene::Instantiate(Template::Named(name));
    }
    return Resources::FileNamed(Mesh::Folder, name) ? &ShowMesh(name).Object() : nullptr;
}

Bounds VisibleBounds() {
    const std::vector<Renderer*>& renderers = Roster<Renderer>::All();
    // Starting from the first renderer instead of an empty `Bounds` keeps the box to what the
    // renderers cover.
    Bounds bounds = renderers.empty() ? Bounds() : renderers.front()->WorldBounds();
    for (const Renderer* renderer : renderers) {
        bounds.Include(renderer->WorldBounds());
    }
    return bounds;
}

void LayGround(const Bounds& bounds) {
    // Twice the diagonal plus 1: a box of 3 by 4 by 0 has a diagonal of 5 and gets a ground 11
    // wide. The 1 leaves some ground under a subject without size.
    const float width = Length(bounds.Size()) * 2 + 1;
    MeshRenderer& ground = ShowMesh("Cylinder");
    ground.castShadows = false;
    ground.OwnMaterial().color = Turf;
    ground.OwnMaterial().pattern = Pattern::Grass;
    ground.Object().SetLocalScale({width, 1, width});
    ground.Object().SetPosition({bounds.Center().x, bounds.min.y - 0.501f, bounds.Center().z});
}

}  // namespace

Stage::Stage(const Options& options) : _options(options) {
    // The day's light is assigned too, as the setting is global and would otherwise stay at night
    // after an earlier stage.
    Lighting::Current() = options.night ? Night : Lighting();
    Scene::Create("Camera").Add<Camera>().fieldOfView = FieldOfView;
    ShowLayer();
}

Stage::~Stage() {
    for (SceneObject* root : Scene::Roots()) {
        root->DestroyImmediate();
    }
}

Bitmap Stage::Photograph(const std::string& name, float seconds) {
    SceneObject* subject = Show(name);
    if (!subject) {
        Log::Error("No template or mesh is named ", name);
        return {};
    }
    subject->SetActive(true);
    for (RigidBody* body : subject->FindAll<RigidBody>()) {
        // This must come before the ticks, or the bodies would fall or be pushed while the time
        // passes.
        body->SetKinematic(true);
    }
    // Time passes in whole frames: 0.5 seconds make 30 ticks, and 0 makes none.
    for (int frame = RoundToInt(seconds / FrameSeconds); frame > 0; --frame) {
        Runtime::Tick(FrameSeconds);
    }
    // Measured before `LayGround`, whose wide disc would otherwise enter the caption and push the
    // camera back.
    const Bounds bounds = VisibleBounds();
    _caption = Concat(name, std::fixed, std::setprecision(1), "  ", bounds.Size().x, " x ", bounds.Size().y, " x ",
                      bounds.Size().z);
    LayGround(bounds);
    Frame(bounds);
    return Graphics::Capture();
}

void Stage::Frame(const Bounds& bounds) const {
    const Quat rotation = FromEuler({_options.pitch, _options.yaw, 0});
    // Turning the box by the inverse of the camera's rotation gives its size along the camera's
    // own axes.
    const Vec3 seen = bounds.Transformed(glm::mat4_cast(glm::conjugate(rotation))).Extents();
    // The larger of width and height has to fit, with 8% to spare; the 0.2 keeps a tiny subject
    // from drawing the camera right up to it. Extents of 1 and 2 at zoom 1 give 2.16, and zoom 2
    // halves that. One angle serves both directions because `Preview` sets a square screen.
    const float reach = std::max({seen.x, seen.y, 0.2f}) * 1.08f / _options.zoom;
    const float distance = reach / std::tan(glm::radians(FieldOfView) / 2) + seen.z / 2;
    Camera& camera = *Camera::Main();
    camera.Object().SetPose(bounds.Center() - rotation * Axis::Forward * distance, rotation);
    // The planes scale with the distance, so small and large subjects get the same ratio of 400
    // between far and near.
    camera.nearPlane = distance / 20;
    camera.farPlane = distance * 20;
    Lighting::Current().shadowDistance = distance * 2 + 10;
}

void Stage::Draw(Painter& painter) {
    constexpr float CaptionSize = 17;
    TextLayout layout;
    layout.Set(_caption, {.size = CaptionSize}, {{4, 2}, {Screen::Size().x - 4, 2 + CaptionSize * 1.4f}});
    layout.Draw(painter, {.outline = 0.12f});
}

}  // namespace pelto
