#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace pelto {

/// A step-wise routine: a function that waits with `co_await NextFrame()` or `co_await Seconds(s)`.
/// Hand it to `Component::StartRoutine`. Take its arguments by value, and do not make one from a capturing lambda.
class Routine {
public:
    struct promise_type {
        float secondsLeft = 0;
        bool realTime = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    struct Wait : std::suspend_always {
        float seconds = 0;
        bool realTime = false;

        void await_suspend(Handle routine) const { routine.promise() = {seconds, realTime}; }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine();

    /// Counts a frame off the current wait and, when that is over, runs to the next.
    void Advance();
    bool IsDone() const { return _handle.done(); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

inline Routine::Wait NextFrame() {
    return {};
}

inline Routine::Wait Seconds(float seconds) {
    return {{}, seconds, false};
}

inline Routine::Wait RealSeconds(float seconds) {
    return {{}, seconds, true};
}

}  // namespace pelto
