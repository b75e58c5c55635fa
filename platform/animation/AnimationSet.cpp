/*
 * Reads animation sets from JSON, checks them and samples their tracks. `FromFile` hands the
 * parsed file to `FromJson`, which fills the states through the `Describe` methods and then
 * enforces what playback relies on: keys in each track and at least one state. `Sample` and
 * `FindState` serve playback later and do not repeat those checks.
 */
#include "platform/animation/AnimationSet.h"

namespace pelto {

void FieldTraits<AnimationSet::Key>::Read(AnimationSet::Key& key, const Json& json, ReadContext& context) {
    if (context.Expect(json.Items().size() == 2, "[seconds, value]")) {
        FromJson(json.Items()[0], key.time, context);
        FromJson(json.Items()[1], key.value, context);
    }
}

Json FieldTraits<AnimationSet::Key>::Write(const AnimationSet::Key& key) {
    return Json::Array{key.time, ToJson(key.value)};
}

void AnimationSet::Track::Describe(Fields& fields) {
    fields("path", path);
    fields("property", property);
    fields("ease", ease);
    fields("keys", keys);
}

Vec3 AnimationSet::Track::Sample(float time) const {
    // The search needs keys in ascending order of time. With keys at 0, 1 and 2 seconds and a time
    // of 1.5, `next` is the key at 2 and `last` the one at 1, so the ease gets 0.5.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Outside the keys the nearest one holds. Both `front` and `back` need a list that is not
    // empty.
    if (next == keys.begin() || next == keys.end()) {
        return (next == keys.begin() ? keys.front() : keys.back()).value;
    }
    const Key& last = *std::prev(next);
    return glm::mix(last.value, next->value, Eased(ease, InverseLerp(last.time, next->time, time)));
}

void AnimationSet::Transition::Describe(Fields& fields) {
    fields("to", to);
    fields("when", when);
    fields("trigger", trigger);
    fields("atEnd", atEnd);
    fields("blend", blend);
}

void AnimationSet::State::Describe(Fields& fields) {
    fields("name", name);
    fields("length", length);
    fields("loop", loop);
    fields("tracks", tracks);
    fields("transitions", transitions);
}

std::shared_ptr<AnimationSet> AnimationSet::FromFile(const std::filesystem::path& file) {
    ReadContext context;
    context.strict = true;
    auto set = FromJson(Resources::ReadJsonFile(file).value_or(Json()), context);
    context.LogProblems(file.stem().string());
    return set;
}

std::shared_ptr<AnimationSet> AnimationSet::FromJson(const Json& json, ReadContext& context) {
    auto set = std::make_shared<AnimationSet>();
    pelto::FromJson(json, *set, context);
    for (State& state : set->states) {
        // Tracks without keys are reported and dropped, because `Sample` reads the first key
        // unconditionally.
        context.Expect(std::erase_if(state.tracks, [](const Track& track) { return track.keys.empty(); }) == 0,
                       "keys in every track");
        for (const Transition& transition : state.transitions) {
            // Only reported: the transition stays, and `Animator::Play` logs an error and keeps
            // its state when it is taken.
            context.Expect(set->FindState(transition.to), "a state named " + transition.to);
        }
    }
    // `Animator::OnCreate` starts in the first state, so a set without states becomes null.
    return context.Expect(!set->states.empty(), "a state") ? set : nullptr;
}

const AnimationSet::State* AnimationSet::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? nullptr : &*found;
}

}  // namespace pelto
