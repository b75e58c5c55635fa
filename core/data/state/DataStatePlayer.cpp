/*
 * Ties the player's identity and progress to their keys, with `ID` and `name` both passing through
 * `Name`.
 */
#include "core/data/state/DataStatePlayer.h"

#include "core/data/Name.h"
#include "core/data/Tally.h"
#include "platform/data/Fields.h"

namespace pelto {

void DataStatePlayer::Describe(Fields& fields) {
    Name(fields, "ID", ID);
    Tally(fields, "rawXP", rawXP);
    fields("level", level);
    Name(fields, "name", name);
}

}  // namespace pelto
