#pragma once

#include <any>

namespace pelto {

/// The game events. Those with a payload name its type.
enum class Events {
    ScoreReceived,  ///< int: the points gained.
    UnitKilled,
    ProjectileSent,
    AimingStarted,
    StoppedFollowingProjectile,
    GoalsCompleted,
    DirectHit,  ///< CastleBlock*
    UIEvent,    ///< UIEvent
    LevelBuildUpCompleted,
    StartGame,  ///< LevelStartPanel::LevelStartType
    GoalsFailed,
    LevelUpClosed,
};

struct GameEvent {
    Events id;
    std::any data;

    /// The default of `T` when the event carries none.
    template <class T>
    T Payload() const {
        const T* payload = std::any_cast<T>(&data);
        return payload ? *payload : T{};
    }
};

struct UIEvent {
    enum class EventCode { StartBombTimer, StopBombTimer };

    EventCode code = EventCode::StartBombTimer;
    float value = 0;  ///< The fuse, in seconds.
};

}  // namespace pelto
