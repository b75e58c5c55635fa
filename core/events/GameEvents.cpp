/*
 * Holds the listeners of each event in a fixed row of slots and calls them in slot order, inside
 * the dispatching call. A slot whose owner is gone counts as free and is reused, so that order
 * need not be the order of registration.
 */
#include "core/events/GameEvents.h"

#include <algorithm>
#include <optional>

#include "platform/base/Resettable.h"

namespace pelto::GameEvents {
namespace {

constexpr int MaxEventIds = 20;
constexpr int MaxListeners = 20;

using Slot = std::optional<EventCallback>;

struct Listeners {
    std::array<std::array<Slot, MaxListeners>, MaxEventIds> byId;
};
Resettable<Listeners> listeners;

auto& SlotsOf(Events id) {
    return listeners->byId.at(static_cast<int>(id));
}

bool IsFree(const Slot& slot) {
    return !slot || !slot->IsAlive();
}

}  // namespace

void DispatchEvent(GameEvent event) {
    // Each is copied, since a listener may unregister itself.
    for (Slot slot : SlotsOf(event.id)) {
        // Tested as each slot's turn comes, so a listener destroyed or removed by an earlier one
        // is not called.
        if (!IsFree(slot)) {
            (*slot)(event);
        }
    }
}

void AddListener(Events id, const EventCallback& callback) {
    auto& slots = SlotsOf(id);
    // The same method of the same owner is held once, however often it is added.
    if (std::find(slots.begin(), slots.end(), callback) != slots.end()) {
        return;
    }
    const auto free = std::ranges::find_if(slots, IsFree);
    if (free == slots.end()) {
        Log::Error("Too many listeners for game event ", static_cast<int>(id));
        return;
    }
    *free = callback;
}

void RemoveListener(Events id, const EventCallback& callback) {
    for (Slot& slot : SlotsOf(id)) {
        if (slot == callback) {
            slot.reset();
        }
    }
}

}  // namespace pelto::GameEvents
