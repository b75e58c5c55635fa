#pragma once

#include "platform/render/Light.h"
#include "platform/render/gl/BackdropPictures.h"
#include "platform/render/gl/FlatBatch.h"
#include "platform/render/gl/LaidFrameCheck.h"
#include "platform/render/gl/MeshShading.h"
#include "platform/render/gl/PictureCopy.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/render/gl/StillPicture.h"

namespace pelto {

class ScreenLayer;

/// Draws whole frames: every camera and screen layer in their order.
class FrameRenderer {
public:
    /// The first call compiles all shaders and bakes the patterns. The context must exist.
    static FrameRenderer& Instance();
    static inline bool keepStillPictures = true;

    /// False when the window shows this frame already, which is then neither drawn nor needs presenting again.
    bool DrawToWindow();
    Bitmap DrawToBitmap();
    /// What the window's buffer holds: the last frame drawn to it, not yet presented.
    Bitmap ReadWindow() const;
    /// The window has lost what it showed, as when it was uncovered, and the next frame is drawn whatever it is.
    void ForgetWindow();

private:
    FrameRenderer();

    bool Draw(GLuint destination);
    void PrepareTargets(GLuint destination, const std::vector<Camera*>& cameras);
    void KeepOffscreen(bool used);
    /// False when the window shows this very frame already.
    bool DrawLayers(BackdropPictures::Layers& layers, const std::vector<Camera*>& cameras,
                    BackdropPictures::Layers::iterator backdrop);
    void CheckLaidFrame();

    void Resolve();
    void DrawCamera(const Camera& camera);
    bool LayStillPicture(const Camera& camera, DrawList& list, const std::optional<ShadowMap::Fit>& shadow);
    void LayWithSamples(const Camera& camera, const DrawList& list, const StillPicture::Still& still);
    void DrawStill(const Camera& camera, const StillPicture::Still& still, const StillPicture::Area& area,
                   bool keep = true);
    void DrawBatches(const MeshBatches& batches, bool hides);
    void DrawSolids(const DrawList& list, bool sky);
    void DrawOutlined(const MeshBatches& outlined, const MeshBatches& rims);
    void DrawSky();
    void DrawBlended(DrawList& list);
    /// From a place in it, and with the pictures to take in it when it has the backdrop.
    void DrawLayer(ScreenLayer& layer, FlatBatch::Place from = {}, bool backdrop = false);
    void BindTarget() const;
    LampChoice& LampsOf(const Camera& camera);

    FlatBatch _flat;
    MeshShading _shading;
    ShadowMap _shadowMap;
    std::vector<std::pair<EntityId, LampChoice>> _lampChoices;  ///< By camera.
    RenderTarget _multisampled;
    RenderTarget _plain;
    RenderTarget _offscreen;  ///< On the way to a window, whose depth a picture cannot be laid into.
    /// Frames drawn to the window without the off-screen buffer before it gives its memory back: two seconds at 60 a
    /// second.
    static constexpr int OffscreenIdleFrames = 120;
    int _offscreenIdle = 0;             ///< Frames drawn to the window since it last served.
    std::uint64_t _offscreenShape = 0;  ///< The quality and the screen's size of the last frame drawn to the window.
    StillPicture _still;
    BackdropPictures _backdrops{_flat};
    PictureCopy _pictureCopy;
    std::uint64_t _inWindow = 0;    ///< What the window shows when it was laid from a picture, or 0.
    bool _stillWanted = false;      ///< The last frame could have used the picture.
    bool _stillConsidered = false;  ///< By a camera of this frame.
    GLuint _destination = 0;
    GLuint _target = 0;  ///< What is being drawn into: the destination, or a buffer on the way to it.
    int _samples = 0;    ///< Of `_target`.
    LaidFrameCheck _check;
};

}  // namespace pelto
