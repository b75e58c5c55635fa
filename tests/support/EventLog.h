#pragma once

#include <vector>

#include "core/events/EventManager.h"

namespace pelto {

/// Keeps the payload of every game event of one kind that is raised while it lives.
template <Events id>
class EventLog : public Entity {
public:
    EventLog() { _registrations.addListener<id>(this, &EventLog::Keep); }

    std::vector<PayloadOf<id>> events;

private:
    void Keep(PayloadOf<id> payload) { events.push_back(payload); }

    EventManager _registrations;
};

}  // namespace pelto
