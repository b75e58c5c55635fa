#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/render/gl/FlatBatch.h"
#include "platform/render/gl/RenderTarget.h"

namespace pelto {

class Camera;
class ScreenLayer;

/// Pictures of the frame up to a popup's backdrop, which says that what was drawn before it lies under it. The screen
/// layers over the cameras are painted first only to tell what they would draw, from the top down to the first with a
/// backdrop. Once the backdrop and what its layer drew under it are the same as in the last frame, the frame up to it
/// is laid from a picture taken then, or up to as far as the rest of its layer draws the same triangles as then, and
/// only what follows is drawn: what moves under a popup is seen standing still.
class BackdropPictures {
public:
    using Layers = std::vector<ScreenLayer*>;
    using Takes = std::vector<std::pair<FlatBatch::Place, std::function<void()>>>;

    /// A picture of the frame as it was drawn up to a place in the layer of a backdrop.
    struct FramePicture {
        RenderTarget target{RenderTarget::Kind::Picture};
        FlatBatch::Place place;
        std::uint64_t drawn = 0;  ///< What the frame draws up to there, in this frame.
        std::uint64_t shown = 0;  ///< What the picture holds.
        std::uint64_t taken = 0;  ///< Which of the takes it holds, as two of them may hold the same `shown`.
        bool steady = false;      ///< The frame draws there what it drew in the last frame.

        bool CanLay() const { return steady && shown == drawn; }
        bool ToTake() const { return steady && shown != drawn; }
        void Take(GLuint from, std::uint64_t take);
        void Lay(GLuint to);
    };

    /// Layers are tallied by painting them through `flat`.
    explicit BackdropPictures(FlatBatch& flat) : _flat(flat) {}

    /// Finds the topmost layer over all that the cameras draw that has a backdrop, and notes what it draws beside the
    /// last frame. Without `keep`, a frame drawn afresh, it finds none and leaves the pictures as they were.
    Layers::iterator Find(Layers& layers, const std::vector<Camera*>& cameras, bool keep);
    /// The picture that this frame may be laid from, or null.
    FramePicture* Laid();
    bool LaysOver(const FramePicture& laid) const { return &laid == &_over; }
    /// What a frame laid from the picture shows: the picture, and all that is drawn over it up to `end`.
    std::uint64_t LaidFrame(const FramePicture& laid, Layers::iterator end);
    /// For the backdrop's layer drawn from `from` into `target`: where to take the pictures due, each followed by
    /// `then`.
    Takes TakesFrom(FlatBatch::Place from, const GLuint& target, const std::function<void()>& then);

private:
    FlatBatch::Tally TallyLayer(ScreenLayer& layer);
    void Note(const ScreenLayer* layer, bool keep);

    FlatBatch& _flat;
    Layers::iterator _backdrop;
    std::optional<FlatBatch::Tally> _tally;  ///< Of the backdrop's layer.
    FramePicture _under;                     ///< Up to the backdrop.
    FramePicture _over;                      ///< Up to as far as its layer draws as in the last frame.
    std::vector<std::uint64_t> _lastAfter;   ///< What the backdrop's layer drew over it, in the last frame.
    std::uint64_t _takes = 0;
};

}  // namespace pelto
