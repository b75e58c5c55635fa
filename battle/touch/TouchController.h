#pragma once

#include "platform/scene/Component.h"

namespace pelto {

struct Finger;

/// Turns the player's touches into a battle's actions. A lifted finger picks ammunition, gives a shot its second tap,
/// calls the camera back or fires; a held one drags and zooms. It also keeps the screen awake while the player is
/// there.
class TouchController final : public Component {
public:
    enum class InputState { None, ZoomYaw };

    float autoLockSeconds = 60;  ///< Game time without a touch after which the screen may sleep.

    void Describe(Fields& fields) override { fields("autoLockSeconds", autoLockSeconds); }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    bool Disabled() const { return _disabled; }
    void SetDisabled(bool disabled) { _disabled = disabled; }
    bool FiringLocked() const { return _firing_locked; }
    /// Ignores taps for so much game time, so that the tap which closes a panel does not fire.
    void SetFiringDelay(float delay);
    void UnlockTaps();
    bool IsZoomYawing() const { return _state == InputState::ZoomYaw; }
    /// The player has moved the camera in this battle.
    bool ScrollHappened() const { return _scroll_happened; }
    bool IsWaitingFor2ndTap() const;
    /// A tap on the battlefield would be acted on now.
    bool AcceptsTaps() const;
    /// Such a tap would reach the launcher, if the camera were there.
    bool CanFire() const;

    void ResetAutoLock();
    void RestoreAutoLockToSystem();

    void TryToFire();
    void StartAim() { TryToFire(); }
    void TweenToWeapon();

private:
    void OnFingerUp(const Finger& finger);
    void OnFingerSet(const Finger& finger);
    bool TapInterface(const Vec2& pixel);
    void TapBattlefield();

    InputState _state = InputState::None;
    float _last_interaction_time = 0;
    bool _firing_locked = false;
    bool _sleep_disabled = false;
    bool _disabled = false;
    bool _scroll_happened = false;
};

}  // namespace pelto
