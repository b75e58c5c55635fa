#pragma once

#include <string>
#include <vector>

#include "level/file/BombBlockJsonData.h"
#include "level/file/JointJsonData.h"
#include "level/file/StoryJsonData.h"

namespace pelto {

/// One castle of a level file. Its lists are built in this order, so later records can refer to earlier ones by id.
struct SublevelJsonData {
    std::string sublevelJson;  ///< A `SublevelSettings`, as a JSON text of its own.
    bool disabled = false;
    std::vector<SimpleBlockJsonData> simpleBlocks;
    std::vector<BGDecorJsonData> bgDecors;
    std::vector<CastleBlockJsonData> castleBlocks;
    std::vector<BombBlockJsonData> bombBlocks;
    std::vector<FixedJointJsonData> joints;
    std::vector<RopeJointJsonData> ropes;
    std::vector<StoryJsonData> stories;
    std::vector<TalkingHeadJsonData> talking_heads;

    void Describe(Fields& fields);
};

}  // namespace pelto
