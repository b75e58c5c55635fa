#include "platform/scene/Ref.h"

namespace pelto {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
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
    }
    _id = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Entity::~Entity() {
    Retire();
}

void Entity::Retire() {
    if (IsAlive()) {
        ++AllSlots().generations[_id.slot];
        AllSlots().free.push_back(_id.slot);
    }
}

}  // namespace pelto
