#pragma once

#include <vector>

#include "battle/recordings/PlaybackEvent.h"
#include "platform/scene/Component.h"

namespace pelto {

class Sublevel;
class WeaponTrebuchetKinematic;

/// Replays `Engine::PVPRecording` on a second copy of the level's castles, which has no physics: its blocks go where
/// the recording says. It is idle until `LoadSublevels`, and plays only once.
class OpponentPlayback final : public Component {
public:
    float startDelay = 1;          ///< Seconds from loading to the first event.
    float max_time_gap = 5;        ///< Seconds. A longer pause between two events is cut to this.
    float max_time_gap_fire = 10;  ///< The same, before a shot.

    void Describe(Fields& fields) override;
    void OnUpdate() override;

    /// Takes over the copy's castles, in playing order. False, with a line in the log, when the recording is missing
    /// or is not of this level.
    bool LoadSublevels(const std::vector<Ref<Sublevel>>& sublevels);
    void Stop() { _stopped = true; }

    int Score() const { return _score; }
    /// What `Score` ends at: the last few points of a battle are in no event.
    int TotalScore() const { return _totalScore; }
    void SetTotalScore(int score) { _totalScore = score; }
    /// The last event of the last castle has been played.
    bool IsPlayedOut() const;
    int EventsPlayed() const { return _events_played; }

    static void RemovePhysics(Sublevel& s);
    static void Crush(CastleBlock& block);

private:
    struct SublevelPlayback {
        Ref<Sublevel> sublevel;
        std::vector<PlaybackEvent> events;
    };

    static void PrepareSublevelForPlayback(SublevelPlayback& sp, const TimelineRecorder::SublevelTimeline& tr);
    Sublevel& CurrentCopy() const { return *_sublevels[_current_sublevel].sublevel; }
    bool IsAtLastSublevel() const { return _current_sublevel + 1 >= _sublevels.size(); }
    void SetSublevel(std::size_t number);
    void NextSublevel();
    void SublevelCompleted();
    void StartBuildUp();
    void LevelBuildUpCompleted() { _build_up_in_progress = false; }
    /// The player's launcher, unless it is in use.
    static Template ReplayLauncher();
    void CreateWeapon(const Template& launcher, const Sublevel& s);
    void UpdateWeapon(bool tween);

    void PlayEvent(const PlaybackEvent& e);
    void PlayBlockEvent(const PlaybackEvent& e, CastleBlock& block) const;
    void PlayRopeEvent(const PlaybackEvent& e, RopeJointActor& rope) const;
    void PlayLauncherEvent(const PlaybackEvent& e) const;
    /// Where the origin of the recorded world lies.
    Vec3 Origin() const;

    std::vector<SublevelPlayback> _sublevels;
    std::size_t _current_sublevel = 0;
    std::size_t _event_pointer = 0;
    Ref<WeaponTrebuchetKinematic> _trebuchet;
    int _events_played = 0;
    float _last_event_time = 0;  ///< On the recording's clock: of the event played last.
    float _waited = 0;           ///< Seconds since then, less the pause that was cut short.
    float _delay = 0;
    int _score = 0;
    int _totalScore = 0;
    bool _build_up_in_progress = false;
    bool _initialized = false;
    bool _stopped = false;
};

}  // namespace pelto
