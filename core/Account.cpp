/*
 * Fills an account's three data roots once; reloading assigns a blank account first, which also
 * lowers the flag that would stop the load.
 */
#include "core/Account.h"

#include "battle/rewards/Card.h"
#include "battle/rewards/PlayerXP.h"

namespace pelto {

void Account::Load() {
    if (_loaded) {
        return;
    }
    _info.Deserialize();
    _state.Deserialize();
    _products.Deserialize();
    _loaded = true;
}

void Account::Reload() {
    Card::DropCaches();
    PlayerXP::DropCaches();
    *this = Account();
    Load();
}

}  // namespace pelto
