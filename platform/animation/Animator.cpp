/*
 * Plays an `AnimationSet` on the subtree of its object. `OnCreate` binds each animated property to
 * a channel that remembers its resting value; `OnUpdate` then advances the time, takes at most one
 * transition and writes the channels whose value changed. `Play` only switches the state and notes
 * where the blend starts, so the new pose appears with the next `Pose`. The time counts from
 * entering the state and is not wrapped when a state loops.
 */
#include "platform/animation/Animator.h"

#include "platform/base/Random.h"
#include "platform/scene/Tinted.h"

namespace pelto {

using Property = AnimationSet::Property;

void Animator::Describe(Fields& fields) {
    fields("animations", animations);
    fields("speed", speed);
    fields("realTime", realTime);
    fields("randomStart", randomStart);
}

void Animator::OnCreate() {
    if (!animations) {
        return;
    }
    // Tracks of all the states are bound up front, so that the resting values are read before
    // `Pose` has moved anything.
    for (const AnimationSet::State& state : animations->states) {
        for (const AnimationSet::Track& track : state.tracks) {
            Bind(track);
        }
    }
    // A `Play` that came before this has already chosen the state, which is kept.
    if (!_state) {
        _state = &animations->states.front();
        _time = randomStart ? CosmeticRandom::Value() * _state->length : 0;
    }
}

void Animator::Bind(const AnimationSet::Track& track) {
    SceneObject* object = Object().At(track.path);
    const auto isSame = [&](const Channel& channel) {
        return channel.path == track.path && channel.property == track.property;
    };
    // One set serves figures that do not all have the same limbs.
    if (!object || std::ranges::any_of(_channels, isSame)) {
        return;
    }
    const ITinted* tinted = object->Get<ITinted>();
    // The order must be that of `Property`, whose value is the index below. Rotation has zero
    // here, its neutral Euler offset; the real resting rotation is kept in `restRotation`.
    const Vec3 rests[] = {object->LocalPosition(), Vec3(), object->LocalScale(), Vec3(tinted ? tinted->Alpha() : 1),
                          Vec3(object->IsActiveSelf())};
    // The channel's `path` is a view of the track's string, and `_state` points into the set too,
    // so the set must outlive both and its states must not be changed meanwhile.
    Channel channel{track.path, track.property, object, rests[static_cast<int>(track.property)],
                    object->LocalRotation()};
    // The object already looks like this, so the first `Pose` writes only what differs from rest.
    channel.shown = Neutral(channel);
    _channels.push_back(channel);
}

float Animator::Parameter(const std::string& name) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? 0 : found->second;
}

void Animator::Play(std::string_view state, float blendSeconds) {
    const AnimationSet::State* next = animations ? animations->FindState(state) : nullptr;
    if (!next) {
        Log::Error(Object().Path(), " has no animation state ", state);
        return;
    }
    for (Channel& channel : _channels) {
        // Blending starts from what is on show, even in the middle of another blend, so an
        // interrupted blend does not jump.
        channel.blendFrom = channel.shown;
    }
    _time = 0;
    _blend = blendSeconds;
    // The signal comes last, when the new state is complete, so a listener may call `Play` itself.
    // Playing the current state again restarts it and also reports it as left.
    if (const AnimationSet::State* left = std::exchange(_state, next)) {
        stateLeft.Emit(left->name);
    }
}

std::string_view Animator::StateName() const {
    return _state ? std::string_view(_state->name) : "";
}

float Animator::Progress() const {
    return _state && _state->length > 0 ? _time / _state->length : 1;
}

void Animator::OnUpdate() {
    if (!_state) {
        return;
    }
    const float passesBefore = std::floor(Progress());
    _time += speed * (realTime ? Clock::RealDelta() : Clock::Delta());
    // A looping state ends a pass only in the frame that crosses a whole number: with a length of
    // 2, going from 3.9 to 4.1 seconds takes the progress from 1.95 to 2.05. Any other state
    // counts as ended in each frame from its end on, so an `atEnd` transition can still wait there
    // for a parameter.
    const bool passEnded = _state->loop ? std::floor(Progress()) > passesBefore : Progress() >= 1;
    for (const AnimationSet::Transition& transition : _state->transitions) {
        if (Allows(transition, passEnded)) {
            // Used up before `Play`, whose listeners may set the same trigger again.
            _parameters.erase(transition.trigger);
            Play(transition.to, transition.blend);
            // The first transition that is allowed wins, so their order in the file is their
            // priority.
            break;
        }
    }
    Pose();
}

bool Animator::Allows(const AnimationSet::Transition& transition, bool passEnded) const {
    // Values are compared exactly, and a parameter that was never set matches a wanted 0.
    return (passEnded || !transition.atEnd) && (transition.trigger.empty() || Parameter(transition.trigger) != 0) &&
           std::ranges::all_of(transition.when,
                               [this](const auto& wanted) { return Parameter(wanted.first) == wanted.second; });
}

void Animator::Pose() {
    const float time = _state->loop && _state->length > 0 ? std::fmod(_time, _state->length) : _time;
    for (Channel& channel : _channels) {
        const auto track = std::ranges::find_if(_state->tracks, [&](const AnimationSet::Track& candidate) {
            return candidate.property == channel.property && candidate.path == channel.path;
        });
        // A property that this state does not animate goes back to rest, whatever the previous
        // state did to it.
        Vec3 value = track == _state->tracks.end() ? Neutral(channel) : track->Sample(time);
        // This takes the unwrapped time, so a loop shorter than the blend does not start the blend
        // again.
        if (_time < _blend) {
            value = Lerp(channel.blendFrom, value, _time / _blend);
        }
        // Writing only changes leaves a property that holds still free for other code to set.
        if (std::exchange(channel.shown, value) != value && channel.object) {
            Show(channel);
        }
    }
}

Vec3 Animator::Neutral(const Channel& channel) {
    // Positions are added to the rest and scales multiply it, so 0 and 1 change nothing. Alpha and
    // Active replace the value, so theirs is the rest itself.
    return channel.property == Property::Scale      ? Vec3(1)
           : channel.property == Property::Position ? Vec3()
                                                    : channel.rest;
}

void Animator::Show(const Channel& channel) {
    SceneObject& object = *channel.object;
    switch (channel.property) {
        case Property::Position:
            return object.SetLocalPosition(channel.rest + channel.shown);
        case Property::Rotation:
            // With the rest on the left, the turn is about the axes of the resting object.
            return object.SetLocalRotation(channel.restRotation * FromEuler(channel.shown));
        case Property::Scale:
            return object.SetLocalScale(channel.rest * channel.shown);
        case Property::Active:
            return object.SetActive(channel.shown.x >= 0.5f);
        case Property::Alpha:
            if (ITinted* tinted = object.Get<ITinted>()) {
                tinted->SetAlpha(channel.shown.x);
            }
    }
}

}  // namespace pelto
