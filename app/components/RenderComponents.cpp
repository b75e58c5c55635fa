/*
 * Registers the platform's component types that draw or light a scene: cameras, renderers,
 * particles, cloth, lights and text.
 */
#include "app/components/Components.h"
#include "platform/render/Camera.h"
#include "platform/render/Cloth.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

namespace pelto {

void RegisterRenderComponents() {
    // The battle relies on this type by lookup: CameraAdjuster asks its own object for a Camera,
    // and CameraController asks its ParticleCamera child for one. Both accept that there is none.
    PELTO_COMPONENT(Camera);
    PELTO_COMPONENT(Cloth);
    PELTO_COMPONENT(Light);
    PELTO_COMPONENT(LineRenderer);
    PELTO_COMPONENT(MeshRenderer);
    PELTO_COMPONENT(Outline);
    PELTO_COMPONENT(ParticleSystem);
    PELTO_COMPONENT(SceneLighting);
    PELTO_COMPONENT(SpriteRenderer);
    PELTO_COMPONENT(WorldText);
}

}  // namespace pelto
