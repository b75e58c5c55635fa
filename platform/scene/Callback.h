#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/Ref.h"

namespace pelto {

/// A function stored with its owner: calling it does nothing when it is empty or the owner is gone.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Owner owner, std::function<void(Args...)> function) : _owner(owner), _function(std::move(function)) {}

    explicit operator bool() const { return _function && _owner.IsAlive(); }
    bool BelongsTo(Owner owner) const { return _owner == owner; }

    void operator()(Args... args) const {
        if (*this) {
            const auto function = _function;  // The call may replace this callback.
            function(args...);
        }
    }

private:
    Owner _owner = Owner::Process();
    std::function<void(Args...)> _function;
};

using Action = Callback<>;

/// A list of callbacks, called in the order added. They may connect and disconnect while being called.
template <class... Args>
class Signal {
public:
    void Connect(Owner owner, std::function<void(Args...)> function) {
        std::erase_if(_listeners, [](const Listener& listener) { return !*listener; });
        _listeners.push_back(std::make_shared<Callback<Args...>>(owner, std::move(function)));
    }

    void Disconnect(Owner owner) {
        for (const Listener& listener : _listeners) {
            if (listener->BelongsTo(owner)) {
                *listener = nullptr;
            }
        }
    }

    void Emit(Args... args) const {
        for (const Listener& listener : std::vector(_listeners)) {
            (*listener)(args...);
        }
    }

private:
    using Listener = std::shared_ptr<Callback<Args...>>;
    std::vector<Listener> _listeners;
};

}  // namespace pelto
