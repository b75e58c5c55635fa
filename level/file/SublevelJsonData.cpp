/*
 * Pairs one castle's settings text and object lists with their keys.
 */
#include "level/file/SublevelJsonData.h"

namespace pelto {

void SublevelJsonData::Describe(Fields& fields) {
    // A string holding JSON, so its contents need a second parse, into SublevelSettings.
    fields("sublevelJson", sublevelJson);
    fields("disabled", disabled);
    fields("simpleBlocks", simpleBlocks);
    fields("bgDecors", bgDecors);
    fields("castleBlocks", castleBlocks);
    fields("bombBlocks", bombBlocks);
    fields("joints", joints);
    fields("ropes", ropes);
    fields("stories", stories);
    fields("talking_heads", talking_heads);
}

}  // namespace pelto
