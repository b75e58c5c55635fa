#pragma once

#include "platform/render/Light.h"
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
    void CheckLaidFrame();

    void Resolve();
    void DrawCamera(const Camera& camera);
    bool LayStillPicture(const Camera& camera, DrawList& list, const std::optional<ShadowMap::Fit>& shadow);
    void DrawStill(const Camera& camera, const StillPicture::Still& still, const StillPicture::Area& area);
    void DrawBatches(const MeshBatches& batches, bool hides);
    void DrawSolids(const DrawList& list, bool sky);
    void DrawOutlined(const MeshBatches& outlined, const MeshBatches& rims);
    void DrawSky();
    void DrawBlended(DrawList& list);
    using Layers = std::vector<ScreenLayer*>;
    std::pair<Layers::iterator, std::optional<FlatBatch::Tally>> FindBackdrop(Layers& layers,
                                                                              const std::vector<Camera*>& cameras);
    void NoteBackdrop(const ScreenLayer* layer, const FlatBatch::Tally* tally);
    FlatBatch::Tally TallyLayer(ScreenLayer& layer);
    /// With the `backdrop` of the layer when it has the one that the frame's pictures are taken under.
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
    StillPicture _still;
    /// A picture of the frame as it was drawn up to a place in the layer of a backdrop.
    struct FramePicture {
        RenderTarget target{RenderTarget::Kind::Picture};
        FlatBatch::Place place;
        std::uint64_t drawn = 0;  ///< What the frame draws up to there, in this frame.
        std::uint64_t shown = 0;  ///< What the picture holds.
        std::uint64_t taken = 0;  ///< Which of the renderer's takes it holds, as two of them may hold the same `shown`.
        bool steady = false;      ///< The frame draws there what it drew in the last frame.

        bool CanLay() const { return steady && shown == drawn; }
        bool ToTake() const { return steady && shown != drawn; }
        void Take(GLuint from, std::uint64_t take);
        void Lay(GLuint to);
    };
    /// With a backdrop over all that the cameras drew, the frame up to the backdrop, and up to as far as its layer
    /// draws the same as in the last frame. The frame is laid from one of them and only what comes after is drawn: what
    /// moves under a popup is seen standing still.
    FramePicture _underBackdrop;
    FramePicture _overBackdrop;
    /// What a frame laid from the picture shows: the picture, and all that is drawn over it.
    std::uint64_t LaidFrame(const FramePicture& laid, Layers::iterator backdrop, Layers::iterator end,
                            const FlatBatch::Tally& tally);
    std::vector<std::uint64_t> _lastAfter;  ///< What the backdrop's layer drew over it, in the last frame.
    PictureCopy _pictureCopy;
    std::uint64_t _takes = 0;
    std::uint64_t _inWindow = 0;    ///< What the window shows when it was laid from a picture, or 0.
    bool _stillWanted = false;      ///< The last frame could have used the picture.
    bool _stillConsidered = false;  ///< By a camera of this frame.
    GLuint _destination = 0;
    GLuint _target = 0;  ///< What is being drawn into: the destination, or a buffer on the way to it.
    int _samples = 0;    ///< Of `_target`.
    LaidFrameCheck _check;
};

}  // namespace pelto
