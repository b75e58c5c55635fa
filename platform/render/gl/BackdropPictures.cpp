/*
 * Saves drawing the same frame again beneath a popup, by keeping copies of it. `Find` looks for
 * the topmost layer with a backdrop and, through `Note`, compares what is drawn with the last
 * frame. `_under` holds the frame up to that backdrop, and `_over` reaches further, through
 * whatever else stayed the same. `Find` has to run first in a frame, since the other methods read
 * the layer, tally and places it leaves.
 */
#include "platform/render/gl/BackdropPictures.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/Quality.h"
#include "platform/render/Screen.h"
#include "platform/render/ScreenLayer.h"

namespace pelto {

void BackdropPictures::FramePicture::Take(GLuint from, std::uint64_t take) {
    Gl::CopyColour(from, target.Prepare(Screen::Width(), Screen::Height(), 0), Screen::Width(), Screen::Height());
    // Records which drawing the copy holds, so that a later frame can tell whether it still fits.
    shown = drawn;
    taken = take;
}

void BackdropPictures::FramePicture::Lay(GLuint to) {
    Gl::CopyColour(target.Prepare(Screen::Width(), Screen::Height(), 0), to, Screen::Width(), Screen::Height());
}

BackdropPictures::Layers::iterator BackdropPictures::Find(Layers& layers, const std::vector<Camera*>& cameras,
                                                          bool keep) {
    // Layers ordered below the last camera's depth are left out of the search. This relies on
    // `layers` being sorted by draw order.
    const auto afterCameras =
        cameras.empty() ? layers.begin() : std::ranges::find_if(layers, [&](const ScreenLayer* layer) {
            return layer->DrawOrder() >= cameras.back()->depth;
        });
    _backdrop = layers.end();
    _tally.reset();
    // Going from the top down, the first layer with a backdrop is the topmost. With `keep` false
    // nothing is tallied and the end is returned.
    for (auto layer = layers.end(); keep && layer != afterCameras;) {
        --layer;
        if (FlatBatch::Tally tally = TallyLayer(**layer); tally.backdrops > 0) {
            _backdrop = layer;
            _tally = std::move(tally);
            break;
        }
    }
    Note(_tally ? *_backdrop : nullptr, keep);
    return _backdrop;
}

BackdropPictures::FramePicture* BackdropPictures::Laid() {
    // The further picture comes first, as it leaves less to draw.
    return _over.CanLay() ? &_over : _under.CanLay() ? &_under : nullptr;
}

// A picture is taken in the first frame that draws the same as the last up to its place, and laid from the next. A
// frame drawn afresh leaves them as they were.
void BackdropPictures::Note(const ScreenLayer* layer, bool keep) {
    _under.steady = _over.steady = false;
    if (!keep) {
        return;
    }
    if (!layer) {
        // With no backdrop left, both copies are forgotten and their targets released, so a later
        // popup starts anew.
        _under.drawn = _under.shown = _over.shown = 0;
        _lastAfter.clear();
        _under.target.Release();
        _over.target.Release();
        return;
    }
    // Whatever could change the pixels beneath goes in, screen size and quality included, so a
    // change in one of them makes the old copy unfit.
    const std::uint64_t under = Fingerprint()
                                    .Add(reinterpret_cast<std::uintptr_t>(layer))
                                    .Add(_tally->beneathBackdrop)
                                    .Add(Screen::Size())
                                    .Add(Quality::DrawnLevel())
                                    .Add(Quality::AntiAliasing())
                                    .Value();
    // Stores this frame's value while comparing it with the last one's.
    _under.steady = std::exchange(_under.drawn, under) == under;
    _under.place = {_tally->backdrops, 0};
    const std::vector<std::uint64_t>& after = _tally->after;
    // Counts the leading entries that match the last frame's: {a, b, c} after {a, b, x} gives 2.
    // The shorter list ends the count.
    const auto same = static_cast<int>(std::ranges::mismatch(after, _lastAfter).in1 - after.begin());
    _lastAfter = after;
    // With no entry the same, this picture would hold no more than `_under` does.
    _over.steady = _under.steady && same > 0;
    _over.place = {_tally->backdrops, same};
    _over.drawn = Fingerprint().Add(under).Add(same).Add(same > 0 ? after[same - 1] : 0).Value();
    for (FramePicture* picture : {&_under, &_over}) {
        // A picture that is not steady loses its claim to what it shows, and must be taken again
        // before it can be laid.
        picture->shown = picture->steady ? picture->shown : 0;
    }
}

// The backdrop's layer and those over it are told in full, as the frame draws them from the picture's place onwards.
std::uint64_t BackdropPictures::LaidFrame(const FramePicture& laid, Layers::iterator end) {
    Fingerprint frame;
    // The number of the take stands for the copy's pixels, as each take gets a new one.
    frame.Add(laid.taken).Add(laid.place.triangles).Add(_tally->drawn.Value());
    for (auto layer = std::next(_backdrop); layer != end; ++layer) {
        frame.Add(TallyLayer(**layer).drawn.Value());
    }
    return frame.Value();
}

BackdropPictures::Takes BackdropPictures::TakesFrom(FlatBatch::Place from, const GLuint& target,
                                                    const std::function<void()>& then) {
    Takes takes;
    for (FramePicture* picture : {&_under, &_over}) {
        // Places before `from` are passed over, as drawing starts later than they lie.
        if (picture->ToTake() && picture->place.triangles >= from.triangles) {
            // `target` is held by reference and read only when the take runs, so the caller's
            // variable must live until then; `then` is copied.
            takes.emplace_back(picture->place, [this, picture, &target, then] {
                picture->Take(target, ++_takes);
                then();
            });
        }
    }
    return takes;
}

// A layer is painted first only to tell what it draws, which costs little beside drawing it.
FlatBatch::Tally BackdropPictures::TallyLayer(ScreenLayer& layer) {
    const Vec2 size = Screen::Size();
    Painter painter(_flat, FlatBatch::LayerToClip(size), size);
    // The painter works on `_flat`, so the tally has to be open before the layer draws.
    _flat.StartTally();
    layer.Draw(painter);
    return _flat.EndTally();
}

}  // namespace pelto
