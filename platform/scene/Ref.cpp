#include "platform/scene/Ref.h"

#include "platform/base/Assert.h"

namespace pelto {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
    /// Which slots an entity holds, kept only while checks are on. A slot on the free list twice would be handed to
    /// two entities, and a reference to either would take the other for it.
    std::vector<bool> live;
};

/// Never reset or freed: a reference kept across a reset must still read as null.
Slots& AllSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

Entity::Entity() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        EntityId::generations = slots.generations.data();
        if constexpr (Log::AssertionsOn) {
            slots.live.push_back(false);
        }
    }
    _id = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
    if constexpr (Log::AssertionsOn) {
        slots.live[_id.slot] = true;
    }
}

Entity::~Entity() {
    Retire();
}

void Entity::Retire() {
    if (!IsAlive()) {
        return;
    }
    Slots& slots = AllSlots();
    // Past the last generation a slot would name its first entity again.
    PELTO_ASSERT(slots.generations[_id.slot] + 1 > _id.generation);
    ++slots.generations[_id.slot];
    slots.free.push_back(_id.slot);
    if constexpr (Log::AssertionsOn) {
        PELTO_ASSERT(slots.live[_id.slot]);
        slots.live[_id.slot] = false;
    }
}

}  // namespace pelto
