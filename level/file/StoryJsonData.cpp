/*
 * Pairs the fields of the two kinds of scripted speech with their keys. Each has an initial delay
 * and a list of steps, whose order is the order of speaking.
 */
#include "level/file/StoryJsonData.h"

#include "platform/data/Fields.h"

namespace pelto {

void StoryJsonData::StoryStepJsonData::Describe(Fields& fields) {
    fields("character_id", character_id);
    fields("delay", delay);
    fields("text", text);
}

void StoryJsonData::Describe(Fields& fields) {
    fields("initial_delay", initial_delay);
    fields("steps", steps);
}

void TalkingHeadJsonData::StoryStepJsonData::Describe(Fields& fields) {
    // There is one speaker, so a step needs no character_id.
    fields("delay", delay);
    fields("text", text);
}

void TalkingHeadJsonData::Describe(Fields& fields) {
    fields("show_at_level_end", show_at_level_end);
    fields("show_at_sublevel_end", show_at_sublevel_end);
    fields("initial_delay", initial_delay);
    fields("steps", steps);
}

}  // namespace pelto
