#include "core/data/state/DataStatePlayer.h"

#include "core/data/Tally.h"
#include "platform/data/Fields.h"

namespace pelto {

void DataStatePlayer::Describe(Fields& fields) {
    fields("ID", ID);
    Tally(fields, "rawXP", rawXP);
    fields("level", level);
    fields("name", name);
}

}  // namespace pelto
