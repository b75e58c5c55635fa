#pragma once

#include "platform/render/Bitmap.h"

namespace pelto {

/// How a frame laid from pictures differs from the same frame drawn afresh. Some pixels may differ along edges: where
/// a moving thing touches a still one at the very same depth, as a flag does its pole, the picture's depth wins a tie
/// that drawing order decides in a fresh frame; and with anti-aliasing a picture keeps one colour and one depth for
/// each pixel where the frame had several samples, so where something see-through meets the edge of something still,
/// a pixel of that edge may differ. Those lie on an edge of the fresh frame, or within a pixel of one, or are dots
/// along a still edge that something of much the same colour passes behind. A part of a picture drawn wrong, or left
/// as it was, differs in a patch, or in a band away from the edges even where it is a pixel wide, as an area drawn
/// anew a pixel too small leaves.
struct PictureDifference {
    /// In levels of 255, between neighbouring pixels of the fresh frame: a step this steep is an edge.
    static constexpr int EdgeContrast = 32;
    /// Pixels from an edge of the fresh frame within which a difference is excused.
    static constexpr int EdgeReach = 1;
    /// In levels of 255: a difference this small, alone, is a shade, as a soft shadow's blur or a blend kept in eight
    /// bits gives, not a stale picture.
    static constexpr int Shade = 16;
    /// Pixels on each side of one in a patch that differ as well, by however little.
    static constexpr int PatchReach = 2;
    /// In levels of 255. What is laid over a popup's backdrop is blended again over colours kept in eight bits.
    static constexpr int OverBackdropTolerance = 1;

    int pixels = 0;        ///< That differ in a channel, by more than rounding where laid over a backdrop.
    int largest = 0;       ///< The largest difference in a channel, in levels of 255.
    int stale = 0;         ///< Of `pixels`, those in lines or patches that differ by more than a shade away from edges.
    int largestStale = 0;  ///< The largest difference of those, in levels of 255.
    int patched = 0;       ///< Of `pixels`, those whose neighbours as far as `PatchReach` all differ too.

    /// The pictures must be of one size.
    static PictureDifference Between(const Bitmap& laid, const Bitmap& fresh, bool overBackdrop);

    bool IsFault() const { return stale > 0 || patched > 0; }
};

}  // namespace pelto
