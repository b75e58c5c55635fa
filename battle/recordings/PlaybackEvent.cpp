/*
 * Turns the recording of one castle into the list of events that a replay steps through. `Resolve`
 * looks up the blocks and ropes behind the recorded ids, parses the payloads and leaves out events
 * it cannot use. `StepsBetween` then makes blended poses, so that blocks glide between recorded
 * positions instead of jumping. `Prepare` merges both and sorts them by time.
 */
#include "battle/recordings/PlaybackEvent.h"

#include "castle/blocks/CastleBlock.h"
#include "castle/joints/RopeJointActor.h"
#include "platform/physics/simulation/Pose.h"

namespace pelto {
namespace {

/// A block that moves is recorded this often, so after a longer gap it was at rest until then.
constexpr float LongestGlide = CastleBlock::SettleStepInterval;
/// Keeps a whole number of frames from rounding down to one less.
constexpr float FrameTolerance = 0.001f;

/// What was last heard of a block.
struct InterpolationData {
    float lastTime = 0;
    std::optional<LocalTransformJsonData> transformData;
};

template <class T>
class IdIndex {
public:
    explicit IdIndex(const SceneObject& castle) {
        for (T* item : castle.FindAll<T>(Search::All)) {
            // If two items share an id, the one found last is kept.
            _items[item->id] = item;
        }
    }

    T* operator[](int id) const {
        const auto found = _items.find(id);
        // Negative ids find nothing, even if an item carries one.
        return id < 0 || found == _items.end() ? nullptr : found->second;
    }

private:
    std::map<int, T*> _items;
};

template <class T>
std::optional<T> ReadPayload(const std::string& json) {
    T payload;
    return ReadRecord(json, payload).IsClean() ? std::optional(payload) : std::nullopt;
}

bool IsInTheWorld(std::initializer_list<Vec3> places) {
    // With the identity rotation, only the place itself can make the pose unusable.
    return std::ranges::all_of(places, [](const Vec3& place) { return Pose{place, Quat()}.IsUsable(); });
}

/// False when the event puts something, or sends a shot, beyond the bounds of the world: the file is damaged.
bool IsInTheWorld(const PlaybackEvent& event) {
    using enum TimelineEventType;
    if (event.transformData && !IsInTheWorld({event.transformData->localPosition})) {
        return false;
    }
    if (event.vectorPair && !IsInTheWorld({event.vectorPair->vector1, event.vectorPair->vector2})) {
        return false;
    }
    const auto shot = event.type == Fire ? ReadPayload<TimelineRecorder::FireParams>(event.json) : std::nullopt;
    // An unreadable shot passes this test, and `PlayLauncherEvent` ignores it later. A velocity is
    // held to the same bounds as a position.
    return !shot || IsInTheWorld({shot->position, shot->velocity});
}

std::vector<PlaybackEvent> Resolve(const TimelineRecorder::SublevelTimeline& timeline, const SceneObject& castle) {
    using enum TimelineEventType;
    const IdIndex<CastleBlock> blocks(castle);
    const IdIndex<RopeJointActor> ropes(castle);
    std::vector<PlaybackEvent> events;
    int strays = 0;
    for (const auto& [time, type, id, json] : timeline.events) {
        PlaybackEvent event;
        event.time = time;
        event.type = type;
        switch (type) {
            case TransformChange:
                event.block = blocks[id];
                event.transformData = ReadPayload<LocalTransformJsonData>(json);
                // `continue` moves on to the next event, so this one is dropped without being
                // counted as a stray.
                if (!event.block || !event.transformData) {
                    continue;
                }
                break;
            case Crush:
            case Destroy:
            case SetOnFire:
            case ExtinguishFire:
            case Burn:
                // An unknown id leaves the block null. The event stays in the list and keeps its
                // place in the timing, but does nothing when played.
                event.block = blocks[id];
                break;
            case RopeChange:
                event.vectorPair = ReadPayload<VectorPairJsonData>(json);
                [[fallthrough]];
            case RopeDestroy:
                event.rope = ropes[id];
                break;
            case ScoreReceived:
            case AimingStarted:
            case AimingCancelled:
            case Fire:
            case NextSublevel:
            case BoostMode:
                event.json = json;
                // For `ScoreReceived` the id field holds the score.
                event.intData = id;
                break;
            default:
                continue;
        }
        if (IsInTheWorld(event)) {
            events.push_back(std::move(event));
        } else {
            ++strays;
        }
    }
    if (strays > 0) {
        Log::Warning("The recording of castle ", timeline.number, " is damaged: ", strays,
                     " of its events are out of the world, and are left out");
    }
    return events;
}

LocalTransformJsonData Blend(const LocalTransformJsonData& from, const LocalTransformJsonData& to, float t) {
    const Quat start = Normalized(from.localRotation);
    const Quat end = Normalized(to.localRotation);
    // A quaternion and its negative are the same rotation. Flipping one when the dot product is
    // negative makes the block turn the short way round.
    const Quat nearEnd = glm::dot(start, end) < 0 ? -end : end;
    return {Lerp(from.localPosition, to.localPosition, t), Normalized(start * (1 - t) + nearEnd * t)};
}

std::vector<PlaybackEvent> StepsBetween(const std::vector<PlaybackEvent>& recorded, float frameSeconds) {
    std::vector<PlaybackEvent> steps;
    std::map<int, InterpolationData> history;
    for (const PlaybackEvent& event : recorded) {
        if (!event.block) {
            continue;
        }
        // At the first sighting of a block the entry holds this event itself, so the gap is 0 and
        // no steps are made.
        auto& last = history.try_emplace(event.block->id, event.time, event.transformData).first->second;
        const float gap = event.time - last.lastTime;
        if (!event.transformData || !last.transformData || gap < frameSeconds) {
            continue;
        }
        // A gap of 0.1 s at 0.02 s a frame gives 5 frames, if `LongestGlide` allows. They make 4
        // steps, blended at 0.2, 0.4, 0.6 and 0.8, and the event itself completes the move. A
        // longer gap is filled only towards its end.
        const float frames = std::floor(std::min(gap, LongestGlide) / frameSeconds + FrameTolerance);
        for (float frame = 1; frame < frames; ++frame) {
            PlaybackEvent& step = steps.emplace_back(event);
            step.time = event.time - (frames - frame + 1) * frameSeconds;
            step.transformData = Blend(*last.transformData, *event.transformData, frame / frames);
        }
        last = {event.time, event.transformData};
    }
    return steps;
}

}  // namespace

std::vector<PlaybackEvent> PlaybackEvent::Prepare(const TimelineRecorder::SublevelTimeline& timeline,
                                                  const SceneObject& castle, float frameSeconds) {
    std::vector<PlaybackEvent> events = Resolve(timeline, castle);
    // The steps are complete before the first is appended, so growing `events` cannot disturb the
    // loop that reads it.
    std::ranges::move(StepsBetween(events, frameSeconds), std::back_inserter(events));
    // A stable sort keeps events of equal time in recorded order, with recorded events ahead of
    // the steps appended after them.
    std::ranges::stable_sort(events, {}, &PlaybackEvent::time);
    return events;
}

}  // namespace pelto
