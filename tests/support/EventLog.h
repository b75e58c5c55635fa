#pragma once

#include <vector>

#include "core/events/EventManager.h"

namespace pelto {

/// Keeps every game event of one kind that is raised while it lives.
class EventLog : public Entity {
public:
    explicit EventLog(Events id) { _registrations.addListener(id, {this, &EventLog::Keep}); }

    std::vector<GameEvent> events;

private:
    void Keep(const GameEvent& event) { events.push_back(event); }

    EventManager _registrations;
};

}  // namespace pelto
