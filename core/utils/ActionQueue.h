#pragma once

#include <deque>

#include "platform/scene/Callback.h"

namespace pelto {

/// Actions that wait their turn, first in, first out.
class ActionQueue {
public:
    void Push(Action action) { _actions.push_back(std::move(action)); }

    /// Runs the first action, if there is one.
    void Pop() {
        if (_actions.empty()) {
            return;
        }
        const Action first = std::move(_actions.front());
        _actions.pop_front();
        first();
    }

private:
    std::deque<Action> _actions;
};

}  // namespace pelto
