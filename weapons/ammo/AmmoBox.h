#pragma once

#include <vector>

#include "castle/blocks/ICrushListener.h"
#include "core/data/CardType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace pelto {

/// A crate in a castle that grants one shot when it is crushed: a button flies from it into the ammunition queue.
class AmmoBox final : public Component, public ICrushListener {
public:
    /// Deliveries under way, those of boost crates included. The queue is disabled while there are any.
    static inline int ActiveSpawnCount = 0;

    Template crush_effect;
    Template ammo_button_prefab;
    float stay_on_screen_delay = 0.25f;  ///< Seconds for which the button rests in view.
    float move_tween_time = 0.75f;       ///< Seconds of each of its flights.
    std::vector<CardType> ammo_types{CardType::Stone, CardType::Multistone};  ///< One is drawn at random.

    static void BeginDelivery();
    static void EndDelivery();

    void Describe(Fields& fields) override;
    void OnCrushed() override;

    /// Starts a delivery, which goes on without the crate.
    void SpawnAmmo(bool spawn_from_center);
};

}  // namespace pelto
