#pragma once

namespace pelto {

/// The back key as every screen takes it. Held down, it acts again only a quarter of a second after it last did, so
/// that one press closes one panel. Each screen says what it closes, in order, with `CloseIfShown`.
class BackKey {
public:
    /// True when the key is down and has not acted for a while; it then counts as having acted now.
    bool Pressed();
    /// Lets the key act only after a while from now: the press that closed a video or restarted may still be down.
    void Hold();

    /// Closes the panel when it is on screen, and says whether it was. Chain them with `||`, topmost first.
    template <class Panel>
    static bool CloseIfShown(Panel* panel, void (Panel::*close)()) {
        const bool shown = panel && panel->Object().IsActive();
        if (shown) {
            (panel->*close)();
        }
        return shown;
    }
    template <class Close>
    static bool CloseIfShown(bool shown, Close close) {
        if (shown) {
            close();
        }
        return shown;
    }

private:
    static constexpr float RepeatSeconds = 0.25f;

    float _last_press = 0;  ///< Real seconds.
};

}  // namespace pelto
