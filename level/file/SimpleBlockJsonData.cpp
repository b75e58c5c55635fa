/*
 * Pairs the fields common to placed objects with their keys; derived records call the base first
 * and add their own.
 */
#include "level/file/SimpleBlockJsonData.h"

namespace pelto {

void SimpleBlockJsonData::Describe(Fields& fields) {
    fields("id", id);
    fields("prefabName", prefabName);
    fields("transform", transform);
}

void BGDecorJsonData::Describe(Fields& fields) {
    SimpleBlockJsonData::Describe(fields);
    fields("animate_skew", animate_skew);
}

void BlockPrototypeJsonData::Describe(Fields& fields) {
    // Nested under blockPrototype, apart from the object's own keys.
    fields("divisions", divisions);
}

void BlockJsonData::Describe(Fields& fields) {
    SimpleBlockJsonData::Describe(fields);
    fields("blockPrototype", blockPrototype);
}

}  // namespace pelto
