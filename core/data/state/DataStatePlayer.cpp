#include "core/data/state/DataStatePlayer.h"

#include "platform/data/Fields.h"

namespace pelto {

void DataStatePlayer::Describe(Fields& fields) {
    fields("ID", ID);
    fields("rawXP", rawXP);
    fields("level", level);
    fields("name", name);
}

}  // namespace pelto
