/*
 * Holds the animations and advances them once a frame. `Progress` appends one under a new id, and
 * a handle finds it again by that id, or finds nothing once it has ended. `AdvanceAll` calls steps
 * and completions while it walks the list, and removes what has ended after the walk. Whatever
 * else stops an animation only marks it, since it may be called from inside such a callback.
 */
#include "platform/animation/Tween.h"
#include "platform/base/Resettable.h"

namespace pelto {
namespace {

/// Seconds. Keeps rounding from costing an animation one more frame.
constexpr float Tolerance = 1e-5f;

// `Progress` fills the first five members by position, so their order matters.
struct Animation {
    int id;
    int frameAdded;
    TweenHost host;
    float duration;
    std::function<void(float)> step;
    Action completion;
    float delay = 0;
    float elapsed = 0;
    int passesLeft = 1;
    Ease ease = Ease::Linear;
    bool pingPong = false;
    bool returning = false;
    bool realTime = false;
    bool ended = false;

    // The death of the owner ends an animation too, without its completion.
    bool IsRunning() const { return !ended && host.owner.IsAlive(); }

    void Apply() const {
        // A duration of zero counts as finished, which also avoids dividing by it.
        const float t = duration > 0 ? Clamp01(elapsed / duration) : 1;
        if (step) {
            // Time is mirrored before easing, so the way back retraces the same curve: with
            // `InQuad`, a quarter of the way back gives 0.75 squared, 0.5625.
            step(Eased(ease, returning ? 1 - t : t));
        }
    }

    /// The last step may have cancelled it or destroyed its owner.
    void Complete() {
        if (IsRunning()) {
            // Marked first, so that a callback which finishes or cancels this animation again
            // cannot run the completion twice, nor replace it while it runs.
            ended = true;
            completion();
        }
    }

    void Advance(float seconds) {
        // The part of the frame that the delay does not need goes to the animation: a delay of 0.1
        // in a frame of 0.25 seconds leaves 0.15.
        const float waited = std::min(delay, seconds);
        delay -= waited;
        if (delay > Tolerance) {
            return;
        }
        elapsed += seconds - waited;
        if (elapsed < duration - Tolerance) {
            Apply();
        } else if (passesLeft == 1) {
            // Exactly the duration, so that progress is exactly 1 and `Property` sets its target
            // without rounding.
            elapsed = duration;
            Apply();
            Complete();
        } else {
            // Takes one from a positive count and leaves `Forever`, which is -1, as it is.
            passesLeft -= passesLeft > 0;
            returning = pingPong && !returning;
            // Surplus time carries over: with a duration of 1, an elapsed 1.25 starts the next
            // pass at 0.25. The upper limit lets a long frame end one pass at most, and the lower
            // one covers a pass that ended early within the tolerance.
            elapsed = std::max(0.0f, std::min(elapsed - duration, duration));
            Apply();
        }
    }
};

struct Animations {
    /// In order of id. Ended ones are removed only between walks, so a callback may start and cancel freely.
    std::vector<std::unique_ptr<Animation>> all;
};
Resettable<Animations> animations;
// Ids only grow and new animations go to the end, which keeps the list sorted for the search in
// `Running`. The counter is outside `animations`, so emptying the list does not make old ids name
// new animations.
int lastId = 0;

Animation* Running(int id) {
    const auto found = std::ranges::lower_bound(animations->all, id, {}, &Animation::id);
    return found != animations->all.end() && (*found)->id == id && (*found)->IsRunning() ? found->get() : nullptr;
}

template <class T>
T Read(int id, T Animation::*property) {
    const Animation* animation = Running(id);
    return animation ? animation->*property : T{};
}

template <class T>
TweenHandle Write(int id, T Animation::*property, T value) {
    if (Animation* animation = Running(id)) {
        animation->*property = std::move(value);
    }
    // The handle comes back even when nothing was written, so a chain of setters works on an ended
    // animation too.
    return TweenHandle(id);
}

}  // namespace

bool TweenHandle::IsRunning() const {
    return Running(_id);
}

float TweenHandle::Duration() const {
    return Read(_id, &Animation::duration);
}

float TweenHandle::Delay() const {
    return Read(_id, &Animation::delay);
}

int TweenHandle::LoopCount() const {
    return Read(_id, &Animation::passesLeft);
}

TweenHandle TweenHandle::SetDuration(float seconds) const {
    return Write(_id, &Animation::duration, seconds);
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    return Write(_id, &Animation::delay, std::max(0.0f, seconds));
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    return Write(_id, &Animation::ease, ease);
}

TweenHandle TweenHandle::SetLoops(int passes) const {
    // Zero passes become one, and any negative count becomes `Forever`.
    return Write(_id, &Animation::passesLeft, passes < 0 ? Forever : std::max(passes, 1));
}

TweenHandle TweenHandle::SetPingPong(int trips) const {
    constexpr int MostTrips = std::numeric_limits<int>::max() / 2;
    // Three trips are six passes. Counts too large to double without overflow become endless.
    return Write(_id, &Animation::pingPong, true).SetLoops(trips > 0 && trips <= MostTrips ? 2 * trips : Forever);
}

TweenHandle TweenHandle::SetRealTime(bool realTime) const {
    return Write(_id, &Animation::realTime, realTime);
}

TweenHandle TweenHandle::OnComplete(Owner owner, std::function<void()> call) const {
    return OnComplete({owner, std::move(call)});
}

TweenHandle TweenHandle::OnComplete(Action action) const {
    return Write(_id, &Animation::completion, std::move(action));
}

void TweenHandle::Cancel() const {
    Write(_id, &Animation::ended, true);
}

void TweenHandle::CancelWithCompletion() const {
    if (Animation* animation = Running(_id)) {
        animation->Complete();
    }
}

void TweenHandle::Finish() const {
    if (Animation* animation = Running(_id)) {
        // The way back at its full duration gives progress 0, the first value, where a ping-pong
        // ends.
        animation->returning = animation->pingPong;
        animation->elapsed = animation->duration;
        animation->Apply();
        animation->Complete();
    }
}

TweenHandle Tween::Progress(TweenHost host, float seconds, std::function<void(float)> step) {
    // Each animation is allocated separately, so it stays in place when a callback starts another
    // one and the vector grows.
    animations->all.push_back(
        std::make_unique<Animation>(++lastId, Clock::FrameCount(), host, seconds, std::move(step)));
    return TweenHandle(lastId);
}

void Tween::CancelAll(const SceneObject& object) {
    for (const auto& animation : animations->all) {
        animation->ended |= animation->host.object == object.Id();
    }
}

void Tween::CancelOwnedBy(Owner owner) {
    for (const auto& animation : animations->all) {
        animation->ended |= animation->host.owner == owner;
    }
}

void Tween::CancelEverything() {
    for (const auto& animation : animations->all) {
        animation->ended = true;
    }
}

bool Tween::IsAnimating(const SceneObject& object) {
    return std::ranges::any_of(animations->all, [&](const auto& animation) {
        // Ended animations stay in the list until the next removal, so the object alone is not
        // enough.
        return animation->host.object == object.Id() && animation->IsRunning();
    });
}

void Tween::AdvanceAll() {
    auto& all = animations->all;
    // Animations are in order of the frame that added them, so the walk can stop at the first from
    // this frame. It goes by index and asks for the size each time because callbacks may append.
    for (std::size_t i = 0; i < all.size() && all[i]->frameAdded != Clock::FrameCount(); ++i) {
        Animation& animation = *all[i];
        const float seconds = animation.realTime ? Clock::RealDelta() : Clock::Delta();
        // While time stands still no steps are called, except that an animation with neither
        // duration nor delay still completes.
        if (animation.IsRunning() && (seconds > 0 || animation.duration + animation.delay <= 0)) {
            animation.Advance(seconds);
        }
    }
    std::erase_if(all, [](const auto& animation) { return !animation->IsRunning(); });
}

}  // namespace pelto
