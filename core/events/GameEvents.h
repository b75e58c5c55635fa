#pragma once

#include <any>
#include <concepts>
#include <functional>

#include "core/events/Events.h"
#include "platform/scene/Ref.h"

namespace pelto {
namespace GameEventTraits {

template <class Method>
struct Argument {};
template <class T, class A>
struct Argument<void (T::*)(A)> {
    using Type = std::remove_cvref_t<A>;
};

}  // namespace GameEventTraits

template <Events id, class Method>
concept TakesPayloadOf =
    HasPayload<id> && std::same_as<typename GameEventTraits::Argument<Method>::Type, PayloadOf<id>>;

/// A method that may listen for `id`: one that takes nothing, or exactly the event's payload.
template <Events id, class T, class Method>
concept EventListener = std::is_invocable_v<Method, T*> || TakesPayloadOf<id, Method>;

/// What may be sent with `id`: nothing for an event without a payload, else one value that converts to its payload
/// implicitly and without narrowing.
template <Events id, class... Args>
concept EventArguments = (sizeof...(Args) == 0 && !HasPayload<id>) ||
                         (sizeof...(Args) == 1 && HasPayload<id> && (std::convertible_to<Args, PayloadOf<id>> && ...) &&
                          requires(Args && ... args) { PayloadOf<id>{std::forward<Args>(args)...}; });

/// A method of one object, which unlike a closure can be recognised again.
class EventCallback {
public:
    template <Events id, class T, class Method>
    requires EventListener<id, T, Method>
    static EventCallback For(T* target, Method method) {
        return EventCallback(target, method, [target, method](const GameEvent& event) {
            if constexpr (std::is_invocable_v<Method, T*>) {
                (target->*method)();
            } else {
                (target->*method)(std::any_cast<const PayloadOf<id>&>(event.data));
            }
        });
    }

    bool IsAlive() const { return _owner.IsAlive(); }
    void operator()(const GameEvent& event) const { _call(event); }
    bool operator==(const EventCallback& other) const {
        return _owner == other._owner && _isMethod(_method, other._method);
    }

private:
    template <class T, class Method>
    EventCallback(T* target, Method method, std::function<void(const GameEvent&)> call)
        : _owner(target),
          _method(method),
          _isMethod([](const std::any& a, const std::any& b) {
              return a.type() == b.type() && std::any_cast<Method>(a) == std::any_cast<Method>(b);
          }),
          _call(std::move(call)) {}

    Owner _owner;
    std::any _method;
    bool (*_isMethod)(const std::any&, const std::any&);
    std::function<void(const GameEvent&)> _call;
};

/// The dispatcher of the game events. Listeners register through an `EventManager`, and run inside the call that
/// raises: `GameEvents::Dispatch<Events::ScoreReceived>(points)`.
namespace GameEvents {

void DispatchEvent(GameEvent event);
void AddListener(Events id, const EventCallback& callback);
void RemoveListener(Events id, const EventCallback& callback);

template <Events id, class... Args>
requires EventArguments<id, Args...>
void Dispatch(Args&&... payload) {
    if constexpr (HasPayload<id>) {
        DispatchEvent({id, PayloadOf<id>{std::forward<Args>(payload)...}});
    } else {
        DispatchEvent({id, {}});
    }
}

}  // namespace GameEvents
}  // namespace pelto
