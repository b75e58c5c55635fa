#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/base/Fingerprint.h"
#include "platform/render/DrawList.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/render/gl/ShadowMap.h"

namespace pelto {

/// A camera's picture of the solid things that stood still, with their depths, kept so that a scene at rest is not
/// shaded afresh each frame only to give the same pixels: the map at rest, or a castle before the first shot. Only what
/// moves is drawn over it. A fingerprint of those things, the view and the light tells what it shows, so that any
/// change to one of them draws it anew. Where a caster of a shadow has moved, only the pixels that its shadow may fall
/// on, in the old place and the new, are drawn anew into it.
class StillPicture {
public:
    /// Pixels from `low` up to, not including, `high`.
    struct Area {
        glm::ivec2 low;
        glm::ivec2 high;

        int Pixels() const { return (high.x - low.x) * (high.y - low.y); }
        bool Overlaps(const Area& other) const;
        Area With(const Area& other) const;
        /// What of it lies within the other, which it must overlap.
        Area Within(const Area& other) const;
        /// The pixels that border it, within the screen, as up to four areas.
        std::vector<Area> Ring(glm::ivec2 screen) const;
    };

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
    /// over the solids without hiding what lies behind them, so a thing that moves behind one is drawn over it. A
    /// picture of nothing but the `sky` is worth keeping too, as laying it costs less than drawing the sky.
    bool Consider(const DrawList& list, std::uint64_t setting, bool sky);
    /// Notes where the shadows on the screen may have changed since the last frame: about every caster that came, went
    /// or moved. To be called for every frame that `Consider` is.
    void NoteShadows(const std::optional<ShadowMap::Fit>& shadow, const Mat4& viewProjection, glm::ivec2 screen);
    /// Takes what stood still out of `list`, to be drawn from the picture.
    Still TakeStill(DrawList& list) const;
    /// Whether it holds what `Consider` last found; if not, draw that into `Framebuffer` and call `Drawn`.
    bool IsDrawn() const { return _drawn == _current; }
    void Drawn() {
        _drawn = _current;
        _shaded.clear();
    }
    /// Whether the shadows that moved in this frame cover so much of the screen that drawing it afresh costs less than
    /// drawing the picture anew there. Then call `Spoil`.
    bool ShadowsMovedWidely(glm::ivec2 screen) const { return _movedPixels * 2 > screen.x * screen.y; }
    /// Forgets what it shows, to be drawn anew when it next serves.
    void Spoil() {
        _drawn = 0;
        _shaded.clear();
    }
    /// Where the shadows have changed since the picture was last laid, to be drawn anew.
    std::vector<Area> TakeShaded() { return std::exchange(_shaded, {}); }
    /// Where the solid things left in `list` once the `still` ones are taken out may be drawn behind one of those.
    /// Of a picture with samples, a pixel keeps one colour and one depth where the frame has several, so along a still
    /// edge a solid thing that moves behind it would be hidden, or shown, in the whole pixel: there the still things
    /// are drawn afresh, sample by sample, before it. Where it passes in front of all, only the pixels along its own
    /// edge may come out a shade apart. See-through things are left out: drawn in every frame, whether they move or
    /// not, they cover most of the map. No area lies in the ring of another.
    static std::vector<Area> Moving(const DrawList& list, const Still& still, glm::ivec2 screen);
    /// What of `still` shows in `area`.
    static Still ShownIn(const Still& still, const Area& area, const Mat4& viewProjection, glm::ivec2 screen);
    GLuint Framebuffer(int width, int height) { return _target.Prepare(width, height, 0); }
    const RenderTarget& Target() const { return _target; }
    /// Forgets it, as when no camera could use it in a frame.
    void Drop() {
        _drawn = _current = 0;
        _shaded.clear();
        _lastShades.clear();
    }

private:
    /// Which of a list's batches are as they were.
    struct Compared {
        std::vector<bool> still;
        bool all = true;
    };

    Compared Compare(std::span<const MeshBatch> batches, int kind,
                     std::unordered_map<std::uint64_t, std::uint64_t>& contents, Fingerprint& picture) const;
    static std::vector<MeshBatch> Take(std::vector<MeshBatch>& batches, const Compared& compared);
    static void Include(std::vector<Area>& areas, const Area& area);

    RenderTarget _target{RenderTarget::Kind::Readable};
    std::unordered_map<std::uint64_t, std::uint64_t> _lastContents;  ///< Of the last frame's batches, by identity.
    Compared _small;
    Compared _solid;
    bool _outlinesStill = false;
    std::uint64_t _current = 0;  ///< The fingerprint of what the picture should show.
    std::uint64_t _drawn = 0;    ///< Of what it shows.
    std::unordered_map<std::uint64_t, ShadowMap::Shade> _lastShades;  ///< The last frame's, by caster.
    std::vector<Area> _shaded;                                        ///< Where the picture is out of date.
    int _movedPixels = 0;  ///< Under the shadows that moved in the last frame.
};

}  // namespace pelto
