#pragma once

#include "core/data/info/DataGameInfo.h"
#include "core/data/products/DataGameProducts.h"
#include "core/data/state/DataGameState.h"

namespace pelto {

/// Owns the three data roots. `Engine` holds it before it is loaded, because making a new player reads the game info
/// and the player's settings back through the hub.
class Account {
public:
    /// Loads the roots, unless that has been done.
    void Load();
    /// Loads the roots afresh. Pointers into the old records are no longer valid.
    void Reload();

    DataGameInfo& Info() { return _info; }
    DataGameState& State() { return _state; }
    DataGameProducts& Products() { return _products; }

private:
    DataGameInfo _info;
    DataGameState _state;
    DataGameProducts _products;
    bool _loaded = false;
};

}  // namespace pelto
