/*
 * Pairs the fields of two recording records, a block's pose and a rope's ends, with their keys.
 */
#include "level/file/LocalTransformJsonData.h"

#include "platform/data/Fields.h"

namespace pelto {

void LocalTransformJsonData::Describe(Fields& fields) {
    fields("localPosition", localPosition);
    fields("localRotation", localRotation);
}

void VectorPairJsonData::Describe(Fields& fields) {
    fields("vector1", vector1);
    fields("vector2", vector2);
}

}  // namespace pelto
