#pragma once

#include <utility>
#include <vector>

#include "core/events/GameEvents.h"

namespace pelto {

/// One owner's registrations for game events, so that it can drop them all at once:
/// `_events.addListener(Events::UnitKilled, {this, &Router::OnUnitKilled});`. The method may take the `GameEvent`.
class EventManager {
public:
    EventManager() = default;
    ~EventManager() { removeAllListeners(); }
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    void addListener(Events eventId, const EventCallback& callback) {
        _eventList.push_back({eventId, callback});
        GameEvents::AddListener(eventId, callback);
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
