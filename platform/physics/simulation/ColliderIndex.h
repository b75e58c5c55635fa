#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/simulation/ConvexShape.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Ref.h"

namespace pelto {

class Collider;

/// Every running collider with its place in the world, for queries and triggers.
///
/// It is apart from the simulated world so that it never lags behind a transform. A scene has about a thousand
/// colliders, most of which move in a collapse: scanning a packed list of their bounds is cheaper than keeping a tree.
class ColliderIndex {
public:
    struct Entry {
        Collider* collider = nullptr;
        PlacedShape placed;
        bool stale = true;
        /// Whether it has changed since triggers were last checked.
        bool changed = true;
        /// For a trigger, what was inside it then.
        std::vector<Ref<Collider>> inside;
    };

    struct TriggerEntry {
        Ref<Collider> trigger;
        Ref<Collider> other;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale(const Collider& collider);

    /// Those on the layers whose bounds meet `bounds`. Good until a collider is added or removed.
    std::vector<const Entry*> Near(const Bounds& bounds, LayerMask mask);
    /// What has entered a trigger since the last call. Two triggers that meet give an entry each.
    std::vector<TriggerEntry> FindTriggerEntries();

private:
    struct Extent {
        Bounds bounds;
        LayerMask layer;  ///< Empty for an unusable collider.
    };

    void Refresh();
    void CheckTrigger(Entry& trigger, std::vector<TriggerEntry>& entered);
    static bool CanEnter(const Collider& trigger, const Collider& other);

    std::vector<Entry> _entries;
    std::vector<Extent> _extents;
    bool _anyStale = false;
    bool _anyChanged = false;
};

}  // namespace pelto
