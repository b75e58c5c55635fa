#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/base/Fingerprint.h"
#include "platform/render/DrawList.h"
#include "platform/render/gl/RenderTarget.h"

namespace pelto {

/// A camera's picture of the solid things that stood still, with their depths, kept so that a scene at rest is not
/// shaded afresh each frame only to give the same pixels: the map at rest, or a castle before the first shot. Only what
/// moves is drawn over it. A fingerprint of those things, the view, the light and the shadows' casters tells what it
/// shows, so that any change to one of them draws it anew.
class StillPicture {
public:
    /// What the picture holds of a list.
    struct Still {
        std::vector<MeshBatch> small;
        MeshBatches solid;
        /// The outlined things and their rims, all of them or none.
        MeshBatches outlined;
        MeshBatches rims;
    };

    /// Compares `list`'s solid batches with the last frame's. True when the picture may be used for it: the batches
    /// that stand still, and all else that `setting` holds, were the same in the last frame too. Outlines are drawn
    /// over the solids without hiding what lies behind them, so a thing that moves behind one is drawn over it.
    bool Consider(const DrawList& list, std::uint64_t setting);
    /// Takes what stood still out of `list`, to be drawn from the picture.
    Still TakeStill(DrawList& list) const;
    /// Whether it holds what `Consider` last found; if not, draw that into `Framebuffer` and call `Drawn`.
    bool IsDrawn() const { return _drawn == _current; }
    void Drawn() { _drawn = _current; }
    GLuint Framebuffer(int width, int height) { return _target.Prepare(width, height, 0); }
    /// Forgets it, as when no camera could use it in a frame.
    void Drop() { _drawn = _current = 0; }

private:
    /// Which of a list's batches are as they were.
    struct Compared {
        std::vector<bool> still;
        bool all = true;
    };

    Compared Compare(std::span<const MeshBatch> batches, int kind,
                     std::unordered_map<std::uint64_t, std::uint64_t>& contents, Fingerprint& picture) const;
    static std::vector<MeshBatch> Take(std::vector<MeshBatch>& batches, const Compared& compared);

    RenderTarget _target;
    std::unordered_map<std::uint64_t, std::uint64_t> _lastContents;  ///< Of the last frame's batches, by identity.
    Compared _small;
    Compared _solid;
    bool _outlinesStill = false;
    std::uint64_t _current = 0;  ///< The fingerprint of what the picture should show.
    std::uint64_t _drawn = 0;    ///< Of what it shows.
};

}  // namespace pelto
