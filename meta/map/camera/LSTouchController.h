#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class ITappable3D;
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

    /// The controller of the map that is open, if any.
    static LSTouchController* Instance() { return _instance; }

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
    void HandleTutorialTap(const Finger& finger) const;
    /// What the finger points at, and where; null when that is nothing to tap.
    ITappable3D* RaycastTappable(const Finger& finger, Vec3& hit_point) const;

    static inline Ref<LSTouchController> _instance;
    InputState _state = InputState::None;
    bool _disabled = false;
    Vec3 _zoomyaw_start_position{0};  ///< Pixels, where the finger was as the drag began.
};

}  // namespace pelto
