#include <fstream>

#include "battle/recordings/OpponentPlayback.h"
#include "core/Engine.h"
#include "platform/data/Resource.h"
#include "platform/services/Settings.h"
#include "tools/fuzz/Subject.h"
#include "tools/fuzz/subjects/Visitor.h"

namespace pelto::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr char EnterLevel[] = "level-file " PELTO_TEST_FILES "/levels/PowderMill.castle";
constexpr char RecordingFile[] = "PowderMill_Recording.json";
constexpr float LongestWatch = 30;  ///< Seconds. Damaged times can spread the events out.
/// Seconds. A replay in which nothing happens for longer than its longest pause has come to a stop.
constexpr float LongestStandstill = 12;
/// Of the events that move a block or a rope, which are nearly all there are, a sample keeps one in so many.
constexpr int MovementThinning = 40;

std::string Thinned(TimelineRecorder recording) {
    int movements = 0;
    for (TimelineRecorder::SublevelTimeline& castle : recording.sublevels) {
        std::erase_if(castle.events, [&](const TimelineRecorder::TimelineEvent& event) {
            using enum TimelineEventType;
            return (event.type == TransformChange || event.type == RopeChange) && movements++ % MovementThinning != 0;
        });
    }
    return WriteRecord(recording);
}

/// A battle with fire, a rope and a bomb.
std::vector<std::string> Samples() {
    const Log::Capture quiet;
    ScriptRunner runner({});
    Settings::Current().recordings_folder = runner.Settings().data;
    for (const char* line :
         {"skip-tutorials", EnterLevel, "shoot 1.52", "settle", "finish", "until result == victory"}) {
        runner.Execute(line);
    }
    return {Thinned(*Engine::timelineRecorder)};
}

std::vector<std::string> Words() {
    return {"{}", R"({"ammoType": 8, "boostMode": true})", R"({"ammoType": 99})", R"({"spawnCount": 7})"};
}

void Play(const std::string& input, const fs::path& scratch) {
    std::ofstream(scratch / RecordingFile, std::ios::binary) << input;
    ScriptRunner runner(Visitor::SmallScreen());
    Settings::Current().recordings_folder = scratch;
    for (const char* line : {"skip-tutorials", EnterLevel, "overlay " PELTO_TEST_FILES "/scenes/Duel.json", "wait 3"}) {
        runner.Execute(line);
    }
    const auto progress = [] {
        const OpponentPlayback* playback = Engine::opponentPlayback;
        return playback && !playback->IsPlayedOut() ? std::optional(playback->EventsPlayed()) : std::nullopt;
    };
    for (const float end = Clock::Now() + LongestWatch; progress() && Clock::Now() < end;) {
        const int played = *progress();
        if (!runner.WaitUntil([&] { return progress() != played; }, LongestStandstill)) {
            throw ScriptFailure(Concat("the replay stands still after ", played, " events"));
        }
    }
    runner.Execute("draw");
    Visitor(runner).ReturnToMap();
}

}  // namespace

Subject RecordingSubject() {
    return {"recording", Samples, Words, Play};
}

}  // namespace pelto::fuzz
