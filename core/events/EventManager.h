#pragma once

#include <utility>
#include <vector>

#include "core/events/GameEvents.h"

namespace pelto {

/// One owner's registrations for game events, so that it can drop them all at once:
/// `_events.addListener<Events::ScoreReceived>(this, &Router::OnScoreReceived);`. The method takes nothing, or the
/// event's payload.
class EventManager {
public:
    EventManager() = default;
    ~EventManager() { removeAllListeners(); }
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    template <Events id, class T, class Method>
    requires EventListener<id, T, Method>
    void addListener(T* target, Method method) {
        const EventCallback callback = EventCallback::For<id>(target, method);
        _eventList.push_back({id, callback});
        GameEvents::AddListener(id, callback);
    }

    void removeAllListeners() {
        for (const EventPair& pair : std::exchange(_eventList, {})) {
            GameEvents::RemoveListener(pair.eventId, pair.callback);
        }
    }

private:
    struct EventPair {
        Events eventId;
        EventCallback callback;
    };

    std::vector<EventPair> _eventList;
};

}  // namespace pelto
