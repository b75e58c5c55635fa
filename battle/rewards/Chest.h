#pragma once

#include "core/data/info/DataInfoChest.h"
#include "core/data/state/DataStateChest.h"

namespace pelto {

/// The rules of a timed chest: locked, then unlocking, then unlocked once the time has run out or been paid for. It is
/// made on demand around the saved record, which it changes in place.
class Chest {
public:
    /// A kind of chest that the game info does not list has no wait and costs nothing.
    explicit Chest(DataStateChest& state);

    const DataInfoChest::ChestInfo& Info() const { return _info; }
    DataStateChest& State() const { return *_state; }

    /// Unlocks the chest if its time has come.
    void UpdateState();

    /// Whole seconds since unlocking started; 0 in the other states.
    int SecondsPassed() const;
    int SecondsLeft() const;
    /// Gems to skip the time that is left.
    int GetUnlockCost() const;
    /// When unlocking started, or now in the other states.
    DataTimestamp::DateTime GetRelevantTimestamp() const;

    void SetUnlocked();
    void StartUnlock(bool synchronize);
    /// Unlocks and saves. The caller has charged the gems.
    void UnlockNow();

private:
    DataInfoChest::ChestInfo _info;
    DataStateChest* _state;
};

}  // namespace pelto
