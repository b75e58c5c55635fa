#pragma once

namespace pelto {

/// A component on a state's object that wants to know when a `TopUIController` switches to it and away from it.
class IUIState {
public:
    virtual ~IUIState() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    /// Once the camera has arrived.
    virtual void PostActivate() = 0;
};

}  // namespace pelto
