#pragma once

namespace pelto {

/// A component of a shot that acts when the player taps again after the release.
class INeedSecondTap {
public:
    virtual ~INeedSecondTap() = default;

    /// It no longer waits for the tap.
    virtual bool HasBeenDeactivated() const = 0;
    virtual void SecondTap() = 0;
};

}  // namespace pelto
