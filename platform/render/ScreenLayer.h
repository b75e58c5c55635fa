#pragma once

#include "platform/render/Roster.h"

namespace pelto {

class Painter;

/// Something flat that is drawn over the whole screen, such as a canvas. Layers and cameras are drawn in one order,
/// lowest first, a camera before a layer of the same number.
class ScreenLayer {
public:
    virtual ~ScreenLayer() { HideLayer(); }

    virtual int DrawOrder() const = 0;
    virtual void Draw(Painter& painter) = 0;

protected:
    /// It is drawn between these two calls.
    void ShowLayer() { Roster<ScreenLayer>::Join(*this); }
    void HideLayer() { Roster<ScreenLayer>::Leave(*this); }
};

}  // namespace pelto
