#pragma once

#include "platform/animation/Tween.h"

namespace pelto {

/// Drives one colour of its object, in one animation at a time.
class ColorTweener : public Component {
public:
    /// Goes on from the colour reached so far, unless it is already heading for that very colour. With `loops` other
    /// than 0 it makes that many trips there and back.
    void TweenToColor(const Color& color, float time, int loops = 0);
    bool IsTweening() const { return _tween.IsRunning(); }

protected:
    /// Leaves the colour where it is.
    void Halt() { _tween.Cancel(); }

    /// Null when the object has nothing to colour.
    virtual Color* DrivenColor() = 0;

private:
    Color _to_color;
    TweenHandle _tween;
};

}  // namespace pelto
