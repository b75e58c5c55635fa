/*
 * Picks one in N of the frames laid from kept pictures and logs how it differs from the same frame
 * drawn afresh. `IsDue` does the counting and `Compare` the reporting, so the caller supplies both
 * bitmaps once `IsDue` returns true.
 */
#include "platform/render/gl/LaidFrameCheck.h"

#include <algorithm>
#include <cstdlib>

#include "platform/base/Assert.h"
#include "platform/base/Log.h"
#include "platform/render/PictureDifference.h"
#include "platform/render/Quality.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"

namespace pelto {
LaidFrameCheck::LaidFrameCheck() {
    if (!Log::AssertionsOn) {
        return;
    }
    const char* every = std::getenv("PELTO_CHECK_PICTURES");
    // Text that is no number reads as 0, and a negative number is raised to 0, so both leave the
    // check off.
    _every = every ? std::max(std::atoi(every), 0) : 0;
    if (_every > 0) {
        Log::Info("One in ", _every, " frames laid from pictures is drawn afresh too, to compare");
    }
    HoldAskedQuality();
}

void LaidFrameCheck::HoldQuality() {
    // A level that is held already stays as it is.
    if (Log::AssertionsOn && !Quality::IsHeld()) {
        HoldAskedQuality();
    }
}

void LaidFrameCheck::HoldAskedQuality() {
    if (const char* quality = std::getenv("PELTO_CHECK_QUALITY")) {
        Quality::Hold(std::atoi(quality));
    }
}

bool LaidFrameCheck::IsDue(const Graphics::Statistics& drawn) {
    // Frames turned away here do not advance the count. The test for 0 also guards the remainder
    // below.
    if (_every == 0 || drawn.keptPixels == 0 || drawn.keptBackdrop) {
        return false;
    }
    // With N at 3, `_laid` runs 1, 2, 0, so the third laid frame is due.
    _laid = (_laid + 1) % _every;
    return _laid == 0;
}

void LaidFrameCheck::Compare(const Bitmap& laid, const Bitmap& fresh, const Graphics::Statistics& drawn) const {
    const PictureDifference difference = PictureDifference::Between(laid, fresh, false);
    const std::string frame =
        Concat("the frame laid from pictures of ", Scene::Name(), " at quality ", Quality::DrawnLevel(), " with ",
               drawn.samples, " samples, ", Screen::Width(), "x", Screen::Height());
    if (difference.pixels == 0) {
        Log::Info("Drawing: ", frame, " is the same as drawn afresh");
        return;
    }
    const std::string what =
        Concat(frame, ", differs from the same drawn afresh at ", difference.pixels, " pixels by up to ",
               difference.largest, " levels, at ", difference.stale, " of them in lines away from edges by up to ",
               difference.largestStale, ", and at ", difference.patched, " in patches");
    // `IsFault` decides between an error and a mere note.
    if (difference.IsFault()) {
        Log::Error("Drawing: ", what);
    } else {
        Log::Info("Drawing: ", what, ", along edges only");
    }
}

}  // namespace pelto
