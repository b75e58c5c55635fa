#pragma once

#include <memory>

namespace pelto {

/// Declared at namespace scope, names what must be undone to bring the process back to a fresh start.
class ResetHook {
public:
    explicit ResetHook(void (*reset)()) : _reset(reset), _next(_first) { _first = this; }

    /// Hooks run in no particular order, so none may rely on another. `Runtime::Reset` empties the scene first.
    static void RunAll() {
        for (ResetHook* hook = _first; hook; hook = hook->_next) {
            hook->_reset();
        }
    }

private:
    static inline ResetHook* _first = nullptr;
    void (*_reset)();
    ResetHook* _next;
};

/// The process-wide instance of `State`: made on first use, and thrown away by a reset.
/// Declare `Resettable<State> state;` in the source file that owns it, with a type of its own.
template <class State>
class Resettable {
public:
    State& operator*() const {
        if (!_instance) [[unlikely]] {
            static const ResetHook hook([] {
                delete _instance;
                _instance = nullptr;
            });
            _instance = new State();
        }
        return *_instance;
    }
    State* operator->() const { return &**this; }

private:
    // Never deleted at exit, when whatever its destructor needs may already be gone.
    static inline State* _instance = nullptr;
};

}  // namespace pelto
