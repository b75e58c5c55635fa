/*
 * Keeps the colliders in two parallel lists, one of full entries and one of compact bounds, with
 * each collider holding its own slot number. Changes only raise flags; the work is put off until a
 * query or a trigger check calls `Refresh`. Trigger checks compare what is inside each trigger now
 * with the list left by the check before, and report what is new.
 */
#include "platform/physics/simulation/ColliderIndex.h"

#include "platform/base/Assert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/bullet/Geometry.h"
#include "platform/physics/simulation/Simulation.h"

namespace pelto {
namespace {

/// Without branches, for the scan of every collider.
bool Meet(const Bounds& a, const Bounds& b) {
    return (a.min.x <= b.max.x) & (a.max.x >= b.min.x) & (a.min.y <= b.max.y) & (a.max.y >= b.min.y) &
           (a.min.z <= b.max.z) & (a.max.z >= b.min.z);
}

}  // namespace

void ColliderIndex::Add(Collider& collider) {
    // Its first entry would be left behind, naming it after it is gone.
    PELTO_ASSERT(collider._indexSlot < 0);
    collider._indexSlot = static_cast<int>(_entries.size());
    _entries.emplace_back().collider = &collider;
    _extents.emplace_back();
    MarkStale(collider);
}

void ColliderIndex::Remove(Collider& collider) {
    const int slot = collider._indexSlot;
    PELTO_ASSERT(slot >= 0 && slot < static_cast<int>(_entries.size()) && _entries[slot].collider == &collider);
    // The last entry moves into the gap, so its slot is corrected first. If the collider is itself
    // the last, this writes its own slot, which is why the -1 below has to come after.
    _entries.back().collider->_indexSlot = slot;
    std::swap(_entries[slot], _entries.back());
    std::swap(_extents[slot], _extents.back());
    _entries.pop_back();
    _extents.pop_back();
    collider._indexSlot = -1;
    // Makes the next trigger check run, so that lists of what is inside drop this collider.
    _anyChanged = true;
}

void ColliderIndex::MarkStale(const Collider& collider) {
    if (collider._indexSlot >= 0) {
        Entry& entry = _entries[collider._indexSlot];
        entry.stale = entry.changed = _anyStale = _anyChanged = true;
    }
}

void ColliderIndex::Refresh() {
    // `changed` is left alone here, because a query may refresh the entry long before triggers are
    // next checked.
    if (!std::exchange(_anyStale, false)) {
        return;
    }
    for (Entry& entry : _entries) {
        if (!std::exchange(entry.stale, false)) {
            continue;
        }
        const Collider& collider = *entry.collider;
        entry.placed = collider.WorldShape();
        // An unusable shape gets an empty layer mask, which shares no bit with any query.
        _extents[collider._indexSlot] =
            entry.placed.IsUsable() ? Extent{entry.placed.WorldBounds(), LayerMask::Of({collider.Object().Layer()})}
                                    : Extent{};
    }
}

std::vector<const ColliderIndex::Entry*> ColliderIndex::Near(const Bounds& bounds, LayerMask mask) {
    Refresh();
    std::vector<const Entry*> found;
    for (std::size_t slot = 0; slot < _extents.size(); ++slot) {
        if (Meet(_extents[slot].bounds, bounds) && (_extents[slot].layer.bits & mask.bits)) {
            found.push_back(&_entries[slot]);
        }
    }
    return found;
}

std::vector<ColliderIndex::TriggerEntry> ColliderIndex::FindTriggerEntries() {
    std::vector<TriggerEntry> entered;
    if (!std::exchange(_anyChanged, false)) {
        return entered;
    }
    for (Entry& entry : _entries) {
        if (entry.collider->IsTrigger()) {
            CheckTrigger(entry, entered);
        } else {
            // It may have been a trigger before. If it becomes one again, it starts with nothing
            // inside.
            entry.inside.clear();
        }
    }
    // A loop of its own, since each pair looks at the flags of both sides. Clearing them above
    // would hide an early entry's change from later triggers.
    for (Entry& entry : _entries) {
        entry.changed = false;
    }
    return entered;
}

void ColliderIndex::CheckTrigger(Entry& trigger, std::vector<TriggerEntry>& entered) {
    Refresh();
    // Emptied before the test for usability, so that a trigger that becomes unusable and then
    // recovers reports its contents anew.
    const std::vector<Ref<Collider>> before = std::exchange(trigger.inside, {});
    if (!trigger.placed.IsUsable()) {
        return;
    }
    const LayerMask mask = Simulation::Instance().CollidesWith(trigger.collider->Object().Layer());
    for (const Entry* other : Near(trigger.placed.WorldBounds(), mask)) {
        if (!CanEnter(*trigger.collider, *other->collider)) {
            continue;
        }
        const bool wasInside = std::ranges::find(before, other->collider, &Ref<Collider>::Get) != before.end();
        // The exact test runs only if either side has changed. Otherwise the last answer still
        // holds.
        const bool isInside =
            trigger.changed || other->changed ? Geometry::Overlap(trigger.placed, other->placed) : wasInside;
        if (isInside) {
            trigger.inside.emplace_back(other->collider);
        }
        if (isInside && !wasInside) {
            entered.push_back({trigger.collider, other->collider});
        }
    }
}

bool ColliderIndex::CanEnter(const Collider& trigger, const Collider& other) {
    const auto detects = [](const RigidBody* body) { return !body || body->DetectCollisions(); };
    // Colliders of the same body do not enter each other, nor do two that both lack a body, as
    // null equals null. This also rules out the trigger itself, which `Near` can find.
    return trigger._body.Get() != other._body.Get() && detects(trigger._body) && detects(other._body);
}

}  // namespace pelto
