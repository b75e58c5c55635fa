#pragma once

#include <memory>
#include <vector>

#include "core/data/AmmoSlot.h"

namespace pelto {

/// The ammunition of the level being played: ordered slots, of which the selected one, normally the first, is fired.
/// The buttons of the ammunition panel share the slots, and may keep one after it has run out.
class Ammo {
public:
    using Slot = std::shared_ptr<AmmoSlot>;

    /// Starts empty. `levelAmmo` is what the level file grants.
    explicit Ammo(std::vector<AmmoSlot> levelAmmo) : _level_ammo(std::move(levelAmmo)) {}

    /// What the level's crates can grant; a kind is listed once for each crate that offers it.
    std::vector<CardType> ammo_box_types;

    /// Replaces the slots with what the level grants.
    void GenerateAmmo();
    std::vector<Slot> GenerateAmmoList() const;
    void Clear();

    const std::vector<Slot>& Slots() const { return _ammo_slots; }
    /// The first slot of that type, or null.
    Slot GetSlot(CardType type) const;
    bool IsEmpty() const;
    int CalcLeftAmmoCount() const;

    const Slot& SelectedAmmo() const { return _selected; }
    void SetSelectedAmmo(Slot slot) { _selected = std::move(slot); }
    void SelectFirst();
    /// Swaps the first slot of that type with the front one.
    void MoveToFront(CardType type);

    /// Neither of these selects anything.
    void Add(CardType type, int count);
    void AddToFront(CardType type, int count);
    /// Spends one shot. A slot that runs out is removed and the first remaining one selected.
    void PopSelectedAmmo();

    /// One of the kinds that the level or its crates grant.
    CardType GetRandomExtraAmmo() const;
    static CardType GetRandomBoostAmmo();

private:
    std::vector<AmmoSlot> _level_ammo;
    std::vector<Slot> _ammo_slots;
    Slot _selected;
};

}  // namespace pelto
