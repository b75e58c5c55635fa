#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class LS;
class LSLevelButton;
struct Finger;

/// Turns fingers on the map into drags of the camera and taps on what stands there.
class LSTouchController final : public Component {
public:
    enum class InputState { None, ZoomYaw };

    LayerMask mask = LayerMask::All();
    Ref<LS> ls;
    bool OverlayVisible = false;  ///< A panel or a tutorial covers the map.

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    bool Disabled() const;
    void SetDisabled(bool disabled) { _disabled = disabled; }
    void SetDisabledDelay(float delay);
    void UnlockTaps();
    InputState State() const { return _state; }
    void ResetState();
    /// Whether a tap on that level's button would be heard now.
    bool AcceptsTapOn(const LSLevelButton* button) const;

private:
    bool TakesInput() const;
    void OnFingerSet(const Finger& finger);
    void OnFingerTap(const Finger& finger) const;

    InputState _state = InputState::None;
    bool _disabled = false;
};

}  // namespace pelto
