/*
 * Runs a timeline against the clock's delta. Adding a tween puts its start time into the tween's
 * own delay, so `OnUpdate` only has to run actions and notice the end. `_pointer` passes the items
 * in the order they were added and stops at the first that is not due, so an item added with an
 * earlier time still waits for those before it.
 */
#include "core/tweens/TweenSequence.h"

#include "core/utils/CommonUtils.h"

namespace pelto {

void TweenSequence::AddAt(float time, Step step) {
    if (const auto* tween = std::get_if<TweenHandle>(&step)) {
        _seq.push_back({TweenItem::Type::Tween,
                        time,
                        tween->SetDelay(tween->Delay() + time),
                        {},
                        tween->Duration(),
                        tween->LoopCount()});
    } else {
        _seq.push_back({TweenItem::Type::Action, time, {}, std::get<std::function<void()>>(std::move(step))});
    }
}

float TweenSequence::GetPrevDuration() const {
    if (_seq.empty()) {
        return 0;
    }
    const TweenItem& last = _seq.back();
    // A loop count below 1 counts as one pass: 0.5 seconds with 3 loops gives 1.5, with -1 loops
    // 0.5.
    return last.duration * static_cast<float>(std::max(last.loops, 1));
}

bool TweenSequence::LastHasFinished() const {
    return _seq.empty() || !_seq.back().tween.IsRunning();
}

void TweenSequence::OnUpdate() {
    if (_seq.empty()) {
        return;
    }
    _time += Clock::Delta();
    while (_pointer < _seq.size() && _seq[_pointer].time <= _time) {
        // The action is copied and the pointer moved on before the call, since the action may
        // clear the sequence, which destroys the stored function and resets the pointer.
        if (const auto action = _seq[_pointer++].action) {
            action();
        }
        if (_seq.empty() || !IsAlive()) {
            return;
        }
    }
    if (_pointer == _seq.size() && LastHasFinished()) {
        CompleteAll();
    }
}

void TweenSequence::CompleteAll() {
    // Copied before `Clear` drops it, so the callback finds an empty sequence that it can fill
    // again.
    const auto onComplete = _on_complete;
    Clear();
    if (onComplete) {
        onComplete();
    }
}

void TweenSequence::Clear() {
    _seq.clear();
    _pointer = 0;
    _time = 0;
    _on_complete = nullptr;
}

void TweenSequence::SetScale(float time_scale) {
    for (TweenItem& item : _seq) {
        if (item.time >= _time) {
            item.time *= time_scale;
            item.duration *= time_scale;
            item.tween.SetDuration(item.tween.Duration() * time_scale).SetDelay(item.tween.Delay() * time_scale);
        }
    }
}

void TweenSequence::PrintTimeline() const {
    CommonUtils::Print("Timeline:");
    for (const TweenItem& item : _seq) {
        const bool isTween = item.type == TweenItem::Type::Tween;
        CommonUtils::Print("Time:", item.time, "Type:", isTween ? "Tween" : "Action",
                           "tween:", isTween ? std::optional(item.tween.Id()) : std::nullopt,
                           "action:", isTween ? "null" : "set");
    }
}

}  // namespace pelto
