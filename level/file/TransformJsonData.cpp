/*
 * Reads and writes a pose through the one field list in Describe, and marks the pose as garbled
 * when reading it reported a problem.
 */
#include "level/file/TransformJsonData.h"

namespace pelto {

void TransformJsonData::Describe(Fields& fields) {
    fields("position", position);
    fields("rotation", rotation);
    fields("localScale", localScale);
}

void FieldTraits<TransformJsonData>::Read(TransformJsonData& value, const Json& json, ReadContext& context) {
    // Earlier records may have left problems in the shared context, so only an increase counts
    // against this pose.
    const size_t problemsBefore = context.problems.size();
    RecordView(value).Read(json, context);
    value._garbled = context.problems.size() > problemsBefore;
}

Json FieldTraits<TransformJsonData>::Write(const TransformJsonData& value) {
    return RecordView(value).Write();
}

}  // namespace pelto
