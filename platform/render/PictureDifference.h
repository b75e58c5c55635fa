#pragma once

#include "platform/render/Bitmap.h"

namespace pelto {

/// How a frame laid from pictures differs from the same frame drawn afresh. Some pixels may differ along edges: where
/// a moving thing touches a still one at the very same depth, as a flag does its pole, the picture's depth wins a tie
/// that drawing order decides in a fresh frame; and with anti-aliasing a picture keeps one colour and one depth for
/// each pixel where the frame had several samples, so where something that moves meets the edge of something still, a
/// pixel of that edge may differ. Those are dots and lines a pixel or two wide. A part of a picture drawn wrong, or
/// left as it was, differs in a patch as large as what moved there.
struct PictureDifference {
    /// Pixels on each side of one in a patch that differ as well.
    static constexpr int PatchReach = 2;
    /// In levels of 255. What is laid over a popup's backdrop is blended again over colours kept in eight bits.
    static constexpr int OverBackdropTolerance = 1;

    int pixels = 0;   ///< That differ in a channel, by more than rounding where laid over a backdrop.
    int largest = 0;  ///< The largest difference in a channel, in levels of 255.
    int patched = 0;  ///< Of `pixels`, those whose neighbours as far as `PatchReach` all differ too.

    /// The pictures must be of one size.
    static PictureDifference Between(const Bitmap& laid, const Bitmap& fresh, bool overBackdrop);

    bool IsFault() const { return patched > 0; }
};

}  // namespace pelto
