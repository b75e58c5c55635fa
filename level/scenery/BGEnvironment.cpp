/*
 * Applies a landscape's look to the scene: ambient colours, the size of its far pictures, the
 * place of its particles and the tint of platform edges. `UpdateEnvironment` sets the light, turns
 * the backgrounds like the camera, fits them and then starts the animation. Particles and lights
 * are updated by calls of their own. Sizes come from the main camera, and without one the pictures
 * keep their scale.
 */
#include "level/scenery/BGEnvironment.h"

#include "core/Consts.h"
#include "core/utils/NumUtils.h"
#include "core/utils/ObjectExtensions.h"
#include "level/scenery/BackgroundSprite.h"
#include "level/scenery/IBGAnimation.h"
#include "level/sublevels/Sublevel.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Lighting.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace pelto {
namespace {

/// World units in front of the castles that a far picture is fitted for.
constexpr float FarthestViewpoint = 150;
/// A far picture is this many view widths wide, and wider for each castle that the camera travels to.
constexpr float ViewsCovered = 1.05f;
constexpr float ViewsPerSublevel = 0.05f;

// Sprites tagged as animation are passed over, so that they do not decide the picture's width. The
// first other sprite is measured, or else a mesh, and the result may be null.
const Renderer* MeasuredRenderer(const SceneObject& object) {
    for (const SpriteRenderer* sprite : object.FindAll<SpriteRenderer>()) {
        if (!sprite->Object().HasTag(Consts::AnimationTag)) {
            return sprite;
        }
    }
    return object.Find<MeshRenderer>();
}

}  // namespace

void BGEnvironment::Describe(Fields& fields) {
    fields("skyColor", skyColor);
    fields("equatorColor", equatorColor);
    fields("groundColor", groundColor);
    fields("edge_color_under_lights", edge_color_under_lights);
    fields("edge_color_no_lights", edge_color_no_lights);
    fields("ambientMode", ambientMode);
    fields("backgrounds", backgrounds);
    fields("bg_animation", bg_animation);
    fields("lights", lights);
    fields("particles", particles);
    fields("nightBG", nightBG);
    fields("particles_x_offset", particles_x_offset);
}

void BGEnvironment::UpdateEnvironment() {
    Lighting& lighting = Lighting::Current();
    const bool flat = ambientMode == AmbientMode::Flat;
    // The sky comes first, because flat light copies it to the equator and the ground.
    lighting.ambientSky = AmbientSky();
    lighting.ambientEquator = flat ? lighting.ambientSky : equatorColor;
    lighting.ambientGround = flat ? lighting.ambientSky : groundColor;
    if (!backgrounds) {
        return;
    }
    if (const Camera* camera = Camera::Main()) {
        // Turned before the fit, because world bounds, and so the measured width, depend on the
        // rotation.
        backgrounds->SetLocalRotation(camera->Object().LocalRotation());
    }
    UpdateBGScales();
    if (IBGAnimation* animation = bg_animation ? bg_animation->Get<IBGAnimation>() : nullptr) {
        animation->Init();
    }
}

// A sublevel's override wins over the landscape's colour, unless its text cannot be read as a
// colour.
Color BGEnvironment::AmbientSky() const {
    const Sublevel* sublevel = CurrentSublevel();
    return sublevel && sublevel->override_sky_color ? NumUtils::HexToColor(sublevel->sky_color).value_or(skyColor)
                                                    : skyColor;
}

void BGEnvironment::UpdateBGScales() {
    if (!backgrounds || !Engine::sublevelManager) {
        return;
    }
    for (BackgroundSprite* sprite : backgrounds->FindAll<BackgroundSprite>()) {
        UpdateBGScale(*sprite, Engine::sublevelManager->SublevelCount());
    }
}

// Grows the picture from its present width, so a repeated call with the same view changes nothing.
// With a view 100 wide, 3 sublevels and a picture 60 wide, growth is (0.15 + 1.05) * 100 / 60 = 2.
// At scale 1 and `scaleToY` 6 the picture also rises by 6. The next call measures 120 and gets a
// growth of 1.
void BGEnvironment::UpdateBGScale(BackgroundSprite& sprite, int sublevelCount) {
    SceneObject& object = sprite.Object();
    const Renderer* renderer = MeasuredRenderer(object);
    const float width = renderer ? renderer->WorldBounds().Size().x : 0;
    const float viewWidth = GetViewSizeAtDistance(std::abs(object.Position().z) + FarthestViewpoint).x;
    // A zero width means that there was nothing to measure or no camera, and it would spoil the
    // division below.
    if (width <= 0 || viewWidth <= 0) {
        return;
    }
    const float growth = (ViewsPerSublevel * static_cast<float>(sublevelCount) + ViewsCovered) * viewWidth / width;
    const Vec3 scale = object.LocalScale();
    object.SetLocalScale(scale * Vec3(growth, growth, 1));
    // `scale` still holds the value from before the growth, which the rise is reckoned from.
    object.Translate(Axis::Up * (growth - 1) * scale.x * sprite.scaleToY);
}

void BGEnvironment::UpdateParticlesPosition() {
    if (const Sublevel* sublevel = CurrentSublevel(); sublevel && particles) {
        // Moves by the difference from the wanted x, so calling it again does not add up.
        particles->Translate(Axis::Right * (sublevel->Position().x + particles_x_offset - particles->Position().x));
    }
}

void BGEnvironment::SwitchLights(bool on) {
    if (lights) {
        // The switch comes before the edges, which pick their colour by whether the lights are
        // active.
        lights->SetActive(on);
        UpdateEdges();
    }
}

void BGEnvironment::UpdateEdges() {
    if (!lights) {
        return;
    }
    for (const SceneObject* edge : GameObjectExtensions::FindObjects(Object(), "platform_edge", true)) {
        if (ITinted* tinted = edge->Get<ITinted>()) {
            tinted->SetTint(lights->IsActiveSelf() ? edge_color_under_lights : edge_color_no_lights);
        }
    }
}

// The reverse of `UpdateEnvironment`. It takes the light as it is now, including a sky colour that
// a sublevel has overridden.
void BGEnvironment::GetColorsFromRenderSettings() {
    const Lighting& lighting = Lighting::Current();
    skyColor = lighting.ambientSky;
    equatorColor = lighting.ambientEquator;
    groundColor = lighting.ambientGround;
    // Three equal colours look the same in either mode, so they are stored as flat.
    ambientMode = skyColor == equatorColor && skyColor == groundColor ? AmbientMode::Flat : AmbientMode::ThreeColors;
}

Vec2 BGEnvironment::GetViewSizeAtDistance(float distance) {
    const Camera* camera = Camera::Main();
    return camera ? camera->ViewSizeAt(std::abs(distance)) : Vec2();
}

}  // namespace pelto
