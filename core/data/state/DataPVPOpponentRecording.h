#pragma once

#include <memory>

#include "core/data/state/DataStatePlayer.h"

namespace pelto {

class TimelineRecorder;

/// The opponent of the current match and their recorded battle. It is never saved.
struct DataPVPOpponentRecording {
    DataStatePlayer opponent;
    std::shared_ptr<TimelineRecorder> recording;
};

}  // namespace pelto
