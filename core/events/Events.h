#pragma once

#include <any>
#include <type_traits>

namespace pelto {

class CastleBlock;
enum class LevelStartType;

/// The game events. Each is tied to the type it carries by `EventPayload` below.
enum class Events {
    ScoreReceived,
    UnitKilled,
    ProjectileSent,
    AimingStarted,
    StoppedFollowingProjectile,
    GoalsCompleted,
    DirectHit,
    UIEvent,
    LevelBuildUpCompleted,
    StartGame,
    GoalsFailed,
    LevelUpClosed,
};

struct UIEvent {
    enum class EventCode { StartBombTimer, StopBombTimer };

    EventCode code = EventCode::StartBombTimer;
    float value = 0;  ///< The fuse, in seconds.
};

/// What an event carries: nothing unless it is named here. Sending or listening for another type does not compile.
template <Events id>
struct EventPayload {
    using Type = void;
};
template <>
struct EventPayload<Events::ScoreReceived> {
    using Type = int;  ///< The points gained.
};
template <>
struct EventPayload<Events::DirectHit> {
    using Type = const CastleBlock*;  ///< The block that the shot struck first.
};
template <>
struct EventPayload<Events::UIEvent> {
    using Type = UIEvent;
};
template <>
struct EventPayload<Events::StartGame> {
    using Type = LevelStartType;
};

template <Events id>
using PayloadOf = typename EventPayload<id>::Type;

template <Events id>
inline constexpr bool HasPayload = !std::is_void_v<PayloadOf<id>>;

/// An event on its way to the listeners. Its payload is always of the type that its id names.
struct GameEvent {
    Events id;
    std::any data;
};

}  // namespace pelto
