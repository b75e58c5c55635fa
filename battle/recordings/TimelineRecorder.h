#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/AmmoSlot.h"
#include "level/file/LocalTransformJsonData.h"

namespace pelto {

class RopeJointActor;

/// One battle as a list of events for each castle, with the shots fired and the score. Its fields are the format of
/// the recording file (see README.md here), so one that was read from a file is a `TimelineRecorder` too.
class TimelineRecorder {
public:
    /// Stored as numbers: add only at the end.
    enum class TimelineEventType {
        TransformChange,
        Crush,
        Destroy,
        ScoreReceived,
        AimingStarted,
        AimingCancelled,
        Fire,
        NextSublevel,
        BoostMode,
        SetOnFire,
        ExtinguishFire,
        Burn,
        RopeChange,
        RopeDestroy,
    };

    struct TimelineEvent {
        float time = 0;  ///< The game's clock, which did not start with the battle.
        TimelineEventType type = TimelineEventType::TransformChange;
        int id = 0;        ///< Of a block or a rope; for a score, the total so far.
        std::string json;  ///< The payload; empty for most types.

        void Describe(Fields& fields);
    };

    struct SublevelTimeline {
        int number = 0;
        std::vector<TimelineEvent> events;

        void Describe(Fields& fields);
    };

    struct FireParams {
        CardType ammoType{};  ///< Never filled in.
        int spawnCount = 0;
        Vec3 position;
        Vec3 velocity;

        void Describe(Fields& fields);
    };

    struct AimingParams {
        CardType ammoType{};
        bool boostMode = false;

        void Describe(Fields& fields);
    };

    static constexpr int MinReportScoreStep = 500;

    std::vector<TimelineEvent> events;  ///< Of the castle under siege.
    std::vector<SublevelTimeline> sublevels;
    std::vector<AmmoSlot> ammo_slots;  ///< The shots fired, in order of first use.
    int version = 1;                   ///< Of the level's content.
    int score = 0;

    /// The recorder of this battle; null unless it is being recorded.
    static TimelineRecorder* Active();
    /// Records an event that has no payload, if the battle is being recorded.
    static void Note(TimelineEventType type, int id = 0);

    /// Null, with a line in the log, when the level has no sound recording.
    static std::shared_ptr<TimelineRecorder> Load(const std::string& levelName);
    static std::shared_ptr<TimelineRecorder> Parse(std::string_view text, std::string_view nameForLog);

    void Describe(Fields& fields);

    /// Drops an event with a negative id, and any from before the start of the battle.
    void Record(TimelineEventType type, int id, std::string json = {});
    void Record(TimelineEventType type, int id, const LocalTransformJsonData& t);
    void RecordScore(int s);
    void RecordFire(CardType ammo_type, const Vec3& position, const Vec3& velocity, int spawn_count);
    void RecordStartAiming(CardType ammo_type, bool boost_mode);
    void RecordRope(const RopeJointActor& rope);

    /// Closes the list of the castle under siege and opens the next.
    void NextSublevel();
    void Clear();
    /// Closes the last list and writes the file. A failure is logged.
    void SaveJson();

private:
    int _last_reported_score = 0;
};

using TimelineEventType = TimelineRecorder::TimelineEventType;

}  // namespace pelto
