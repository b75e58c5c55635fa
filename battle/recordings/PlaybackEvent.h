#pragma once

#include <optional>
#include <vector>

#include "battle/recordings/TimelineRecorder.h"
#include "platform/scene/Ref.h"

namespace pelto {

class CastleBlock;
class SceneObject;

/// A recorded event, with its id looked up in the castle on which it is to be played.
struct PlaybackEvent {
    float time = 0;
    TimelineEventType type = TimelineEventType::TransformChange;
    Ref<CastleBlock> block;
    int intData = 0;
    std::optional<LocalTransformJsonData> transformData;
    std::string json;
    std::optional<VectorPairJsonData> vectorPair;
    Ref<RopeJointActor> rope;

    /// The events of a timeline in order of time, with a step for every frame just before each move of a block.
    static std::vector<PlaybackEvent> Prepare(const TimelineRecorder::SublevelTimeline& timeline,
                                              const SceneObject& castle, float frameSeconds);
};

}  // namespace pelto
