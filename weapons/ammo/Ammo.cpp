/*
 * Keeps the queue of shots as shared slots, with the selection pointing at one of them. Counts are
 * changed in place, so whoever shares a slot sees the new number. Selection is a separate step:
 * filling or adding to the queue selects nothing, while spending the last shot of a slot moves the
 * selection on.
 */
#include "weapons/ammo/Ammo.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/data/info/DataGameInfo.h"
#include "platform/base/Random.h"

namespace pelto {
namespace {

// Gives an iterator to the first match, or the end. The projection reaches through the shared
// pointer to the type.
auto FindType(auto& slots, CardType type) {
    return std::ranges::find(slots, type, &AmmoSlot::type);
}

Ammo::Slot MakeSlot(CardType type, int count) {
    return std::make_shared<AmmoSlot>(AmmoSlot{type, count});
}

}  // namespace

void Ammo::GenerateAmmo() {
    Clear();
    _ammo_slots = GenerateAmmoList();
}

// Makes new slots at each call, so spending them leaves the level's grant untouched for the next
// time.
std::vector<Ammo::Slot> Ammo::GenerateAmmoList() const {
    std::vector<Slot> slots;
    for (const AmmoSlot& granted : _level_ammo) {
        slots.push_back(MakeSlot(granted.type, granted.count));
    }
    return slots;
}

void Ammo::Clear() {
    _ammo_slots.clear();
    _selected = nullptr;
}

Ammo::Slot Ammo::GetSlot(CardType type) const {
    const auto slot = FindType(_ammo_slots, type);
    return slot != _ammo_slots.end() ? *slot : nullptr;
}

bool Ammo::IsEmpty() const {
    // Slots with no shots left do not count, so a queue that still has slots can be empty.
    return std::ranges::none_of(_ammo_slots, [](const Slot& slot) { return slot->count > 0; });
}

int Ammo::CalcLeftAmmoCount() const {
    int left = 0;
    for (const Slot& slot : _ammo_slots) {
        left += slot->count;
    }
    return left;
}

// Leaves the selection alone when nothing is left, so a caller that has dropped the selected slot
// must clear it first.
void Ammo::SelectFirst() {
    if (!IsEmpty()) {
        _selected = _ammo_slots.front();
    }
}

void Ammo::MoveToFront(CardType type) {
    if (const auto slot = FindType(_ammo_slots, type); slot != _ammo_slots.end()) {
        // A swap, not a shift: bringing C forward in A, B, C gives C, B, A. The selection does not
        // follow.
        std::iter_swap(slot, _ammo_slots.begin());
    }
}

void Ammo::Add(CardType type, int count) {
    if (const Slot slot = GetSlot(type)) {
        slot->count += count;
    } else {
        _ammo_slots.push_back(MakeSlot(type, count));
    }
}

void Ammo::AddToFront(CardType type, int count) {
    if (!GetSlot(type)) {
        // Starts at zero because the loop below adds the count to the new slot too. A kind already
        // in the queue keeps its place.
        _ammo_slots.insert(_ammo_slots.begin(), MakeSlot(type, 0));
    }
    for (const Slot& slot : _ammo_slots) {
        if (slot->type == type) {
            slot->count += count;
        }
    }
}

void Ammo::PopSelectedAmmo() {
    if (IsEmpty() || !_selected) {
        return;
    }
    if (--_selected->count <= 0) {
        // Erased by pointer and not by type, so another slot of the same kind stays. The slot
        // itself lives on for as long as a button shares it.
        std::erase(_ammo_slots, _selected);
        _selected = nullptr;
        SelectFirst();
    }
}

CardType Ammo::GetRandomExtraAmmo() const {
    if (_level_ammo.empty()) {
        return CardType::Stone;
    }
    std::vector<CardType> types;
    for (const AmmoSlot& granted : _level_ammo) {
        types.push_back(granted.type);
    }
    // Repeats are kept: a kind listed for two crates enters the draw twice.
    types.insert(types.end(), ammo_box_types.begin(), ammo_box_types.end());
    return Random::Pick(types);
}

CardType Ammo::GetRandomBoostAmmo() {
    const std::vector<CardType>& boosts = Engine::GameInfo().cards.GetBoostTypes();
    return boosts.empty() ? CardType::Stone : Random::Pick(boosts);
}

}  // namespace pelto
