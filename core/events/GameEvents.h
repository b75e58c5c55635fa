#pragma once

#include <functional>

#include "core/events/Events.h"
#include "platform/scene/Ref.h"

namespace pelto {

/// A method of one object, which unlike a closure can be recognised again.
class EventCallback {
public:
    template <class T, class Method>
    EventCallback(T* target, Method method)
        : _owner(target),
          _method(method),
          _isMethod([](const std::any& a, const std::any& b) {
              return a.type() == b.type() && std::any_cast<Method>(a) == std::any_cast<Method>(b);
          }),
          _call([target, method](const GameEvent& event) {
              if constexpr (std::is_invocable_v<Method, T*>) {
                  (target->*method)();
              } else {
                  (target->*method)(event);
              }
          }) {}

    bool IsAlive() const { return _owner.IsAlive(); }
    void operator()(const GameEvent& event) const { _call(event); }
    bool operator==(const EventCallback& other) const {
        return _owner == other._owner && _isMethod(_method, other._method);
    }

private:
    Owner _owner;
    std::any _method;
    bool (*_isMethod)(const std::any&, const std::any&);
    std::function<void(const GameEvent&)> _call;
};

/// The dispatcher of the game events. Listeners register through an `EventManager`, and run inside the call that
/// raises.
namespace GameEvents {

void Dispatch(Events id, std::any payload = {});
void AddListener(Events id, const EventCallback& callback);
void RemoveListener(Events id, const EventCallback& callback);

}  // namespace GameEvents
}  // namespace pelto
