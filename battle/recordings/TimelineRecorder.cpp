/*
 * Gathers what happens in a battle into one running list and turns it into a recording file, or
 * reads such a file back. The record methods pack their arguments into a JSON payload where the
 * type needs one, and all of them end in the basic `Record`, which decides whether the event is
 * kept. `NextSublevel` moves the running list into `sublevels`, so a castle's events must be
 * recorded before it is called. `SaveJson` closes the last list itself. Playback goes through
 * `Load` and `Parse`, which give out a recording only if it was read without problems and holds at
 * least one castle.
 */
#include "battle/recordings/TimelineRecorder.h"

#include "battle_ui/GameUIController.h"
#include "castle/joints/RopeJointActor.h"
#include "core/Engine.h"
#include "core/resources/ResourceFactory.h"
#include "level/Level.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/services/SafeFile.h"
#include "platform/services/Settings.h"

namespace pelto {
namespace {

/// A level's name may come from a server, so nothing in it may lead out of the folder.
std::string RecordingName(std::string levelName) {
    // A slash would start a new folder and a zero byte could cut the path short, so "a/b" becomes
    // "a_b_Recording".
    std::ranges::replace_if(
        levelName, [](char letter) { return letter == '/' || letter == '\\' || letter == '\0'; }, '_');
    return levelName + "_Recording";
}

/// Empty when the settings name no folder.
std::filesystem::path RecordingFile(const std::string& levelName) {
    const std::filesystem::path folder = Settings::Current().recordings_folder;
    return folder.empty() ? folder : folder / (RecordingName(levelName) + ".json");
}

// The sublevel manager's name wins if it has one. The result refers to a string owned by the
// manager or the level, so it must be used while they last.
const std::string& CurrentLevelName() {
    const SublevelManager* manager = Engine::sublevelManager;
    return manager && !manager->levelName.empty() ? manager->levelName : Engine::Level()->Info().name;
}

}  // namespace

// The quoted names here and in the other `Describe` methods are the keys in the file. Changing one
// cuts the field off from recordings that were already saved.
void TimelineRecorder::TimelineEvent::Describe(Fields& fields) {
    fields("time", time);
    fields("type", type);
    fields("id", id);
    fields("json", json);
}

void TimelineRecorder::SublevelTimeline::Describe(Fields& fields) {
    fields("number", number);
    fields("events", events);
}

void TimelineRecorder::FireParams::Describe(Fields& fields) {
    fields("ammoType", ammoType);
    fields("spawnCount", spawnCount);
    fields("position", position);
    fields("velocity", velocity);
}

void TimelineRecorder::AimingParams::Describe(Fields& fields) {
    fields("ammoType", ammoType);
    fields("boostMode", boostMode);
}

// After `SaveJson` has closed the last list, `events` is written empty. `_last_reported_score` is
// not part of the format, so it starts at 0 in a recording that was read.
void TimelineRecorder::Describe(Fields& fields) {
    fields("events", events);
    fields("sublevels", sublevels);
    fields("ammo_slots", ammo_slots);
    fields("version", version);
    fields("score", score);
}

// Recording must be switched on and a recorder must exist. The engine keeps ownership, so callers
// ask again each time and test for null.
TimelineRecorder* TimelineRecorder::Active() {
    return Engine::RecordingEnabled() ? Engine::timelineRecorder.get() : nullptr;
}

void TimelineRecorder::Note(TimelineEventType type, int id) {
    if (TimelineRecorder* recorder = Active()) {
        recorder->Record(type, id);
    }
}

std::shared_ptr<TimelineRecorder> TimelineRecorder::Load(const std::string& levelName) {
    // One that was made on this machine can be tried out before it is packaged.
    std::optional<std::string> text = Resources::ReadFile(RecordingFile(levelName));
    if (!text) {
        text = ResourceFactory::GetJson(RecordingName(levelName), "Recordings");
    }
    if (!text) {
        Log::Warning("There is no recording of ", levelName);
        return nullptr;
    }
    return Parse(*text, levelName);
}

std::shared_ptr<TimelineRecorder> TimelineRecorder::Parse(std::string_view text, std::string_view nameForLog) {
    auto recording = std::make_shared<TimelineRecorder>();
    const ReadResult result = ReadRecord(text, *recording);
    // A single problem rejects the whole recording. A file that reads well but has no sublevels is
    // refused too, and then there is no problem to quote, hence the fallback text below.
    if (!result.IsClean() || recording->sublevels.empty()) {
        Log::Warning("The recording of ", nameForLog,
                     " is damaged: ", result.problems.empty() ? "it holds no battle" : result.problems.front());
        return nullptr;
    }
    return recording;
}

void TimelineRecorder::Record(TimelineEventType type, int id, std::string json) {
    // Events that come before the battle's interface is ready are dropped silently. Types without
    // a block or rope pass 0 as the id to get past the first test.
    if (id >= 0 && Engine::gameUIController && Engine::gameUIController->UIInitialized()) {
        events.push_back({Clock::Now(), type, id, std::move(json)});
    }
}

void TimelineRecorder::Record(TimelineEventType type, int id, const LocalTransformJsonData& t) {
    // The transform is serialized just for `TransformChange`; with another type it is ignored and
    // the payload stays empty.
    Record(type, id, type == TimelineEventType::TransformChange ? ToJson(t).Dump(true) : std::string());
}

void TimelineRecorder::RecordScore(int s) {
    score += s;
    // Points are summed up until they are worth an event. Gains of 300, 150 and 100 give totals of
    // 300, 450 and 550: the third records an event with 550 as its id, and the next one is due at
    // 1050.
    if (score - _last_reported_score >= MinReportScoreStep) {
        Record(TimelineEventType::ScoreReceived, score);
        _last_reported_score = score;
    }
}

void TimelineRecorder::RecordFire(CardType ammo_type, const Vec3& position, const Vec3& velocity, int spawn_count) {
    const FireParams shot{.spawnCount = spawn_count, .position = position, .velocity = velocity};
    Record(TimelineEventType::Fire, 0, ToJson(shot).Dump());
    // Counts calls, not projectiles: firing A, B and A again leaves A with 2 and B with 1,
    // whatever `spawn_count` was.
    if (const auto slot = std::ranges::find(ammo_slots, ammo_type, &AmmoSlot::type); slot != ammo_slots.end()) {
        ++slot->count;
    } else {
        ammo_slots.push_back({ammo_type, 1});
    }
}

void TimelineRecorder::RecordStartAiming(CardType ammo_type, bool boost_mode) {
    Record(TimelineEventType::AimingStarted, 0, ToJson(AimingParams{ammo_type, boost_mode}).Dump());
}

void TimelineRecorder::RecordRope(const RopeJointActor& rope) {
    const VectorPairJsonData ends{rope.End1Transform()->Position(), rope.End2Transform()->Position()};
    Record(TimelineEventType::RopeChange, rope.id, ToJson(ends).Dump());
}

void TimelineRecorder::NextSublevel() {
    // The number is the count of lists before this one is added, so the first castle gets 0. The
    // exchange leaves `events` empty for the next castle.
    sublevels.push_back({static_cast<int>(sublevels.size()), std::exchange(events, {})});
}

void TimelineRecorder::Clear() {
    sublevels.clear();
    events.clear();
}

void TimelineRecorder::SaveJson() {
    // Must come before the JSON is built, or the last castle's events would stay outside
    // `sublevels`. Each call adds a list, even if nothing is written afterwards.
    NextSublevel();
    version = Engine::Level()->Info().version;
    const std::filesystem::path file = RecordingFile(CurrentLevelName());
    if (file.empty()) {
        Log::Warning("The recording was not saved: the settings name no recordings_folder");
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (!error) {
        // The text goes by way of a ".tmp" file beside the target. Its error lands in the same
        // variable as the folder's, so the one check below reports both.
        error = ReplaceFile(file, file.string() + ".tmp", ToJson(*this).Dump(true), false);
    }
    if (error) {
        Log::Warning("The recording was not saved to ", file.string(), ": ", error.message());
    }
}

}  // namespace pelto
