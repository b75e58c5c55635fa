#pragma once

#include "platform/animation/Tween.h"

namespace pelto {

/// A timeline of animations and actions. An animation plays by itself: the timeline only adds its start time to its
/// delay. Actions belong to the timeline, so they may capture any component of its object. It is over when its last
/// item is.
class TweenSequence final : public Component {
public:
    using Step = std::variant<TweenHandle, std::function<void()>>;

    void OnUpdate() override;

    bool IsTweening() const { return !_seq.empty(); }
    void SetOnComplete(std::function<void()> action) { _on_complete = std::move(action); }

    void AddAt(float time, Step step);
    /// After the last item has played.
    void Add(Step step) { AddWithDelay(0, std::move(step)); }
    void AddWithDelay(float delay, Step step) { AddAt(LastStart() + GetPrevDuration() + delay, std::move(step)); }
    void AddAtTheSameTime(Step step) { AddAt(LastStart(), std::move(step)); }

    float GetPrevDuration() const;
    float GetLastTweenTime() const { return GetPrevDuration(); }
    bool LastHasFinished() const;

    /// Drops the actions not yet run and runs the completion. Like `Clear`, it leaves the animations playing.
    void CompleteAll();
    void Clear();
    /// Stretches or compresses what has not been reached yet.
    void SetScale(float time_scale);
    void PrintTimeline() const;

private:
    struct TweenItem {
        enum class Type { Tween, Action };

        Type type;
        float time;
        TweenHandle tween;
        std::function<void()> action;
        /// Of one pass, and the passes: kept, since the handle forgets them when its animation ends.
        float duration = 0;
        int loops = 0;
    };

    float LastStart() const { return _seq.empty() ? 0 : _seq.back().time; }

    std::vector<TweenItem> _seq;
    std::size_t _pointer = 0;
    float _time = 0;
    std::function<void()> _on_complete;
};

}  // namespace pelto
