#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/Graphics.h"

namespace pelto {

/// Holds the window to what a frame drawn afresh would show. In builds with checks, with the environment variable
/// `PELTO_CHECK_PICTURES` set to a number N, every Nth frame that the window lays from pictures is drawn afresh too,
/// and a difference beyond what anti-aliasing allows is an error in the log, which names the scene, the quality and
/// how large the difference is. Drawing afresh makes the next frame draw its pictures anew, so the frames checked are
/// never the first after one. A frame laid under a popup is not checked: what moves under it is seen standing still
/// there, so a fresh frame differs by design. `PELTO_CHECK_QUALITY` holds the drawing at that quality level
/// (`Quality::Hold`), so that every screen can be checked at every level, whichever the game would pick for it; the
/// hold is taken again on the first frame after a `Runtime::Reset` lets it go, as the script runner's start of a game
/// does. In release builds neither is ever on.
class LaidFrameCheck {
public:
    LaidFrameCheck();

    /// Holds the quality level that `PELTO_CHECK_QUALITY` asks for, if it was let go. Before every frame.
    static void HoldQuality();

    /// Whether the frame just drawn, which took `drawn`, is one to check.
    bool IsDue(const Graphics::Statistics& drawn);
    void Compare(const Bitmap& laid, const Bitmap& fresh, const Graphics::Statistics& drawn) const;

private:
    static void HoldAskedQuality();

    int _every = 0;  ///< Laid frames; 0 when off.
    int _laid = 0;   ///< Since the last checked.
};

}  // namespace pelto
