#pragma once

#include "platform/render/Light.h"
#include "platform/render/gl/FlatBatch.h"
#include "platform/render/gl/MeshShading.h"
#include "platform/render/gl/RenderTarget.h"

namespace pelto {

class ScreenLayer;

/// Draws whole frames: every camera and screen layer in their order.
class FrameRenderer {
public:
    /// The first call compiles all shaders and bakes the patterns. The context must exist.
    static FrameRenderer& Instance();

    void DrawToWindow();
    Bitmap DrawToBitmap();

private:
    FrameRenderer();

    void Draw(GLuint destination);
    void Resolve();
    void DrawCamera(const Camera& camera);
    void DrawBatches(const MeshBatches& batches, bool hides);
    void DrawSolids(const DrawList& list, const Camera& camera);
    void DrawOutlined(const DrawList& list);
    void DrawSky();
    void DrawBlended(DrawList& list);
    void DrawLayer(ScreenLayer& layer);
    void BindTarget() const;
    LampChoice& LampsOf(const Camera& camera);

    FlatBatch _flat;
    MeshShading _shading;
    ShadowMap _shadowMap;
    std::vector<std::pair<EntityId, LampChoice>> _lampChoices;  ///< By camera.
    RenderTarget _multisampled;
    RenderTarget _plain;
    GLuint _destination = 0;
    GLuint _target = 0;  ///< What is being drawn into: the destination, or the multisampled buffer on the way to it.
};

}  // namespace pelto
