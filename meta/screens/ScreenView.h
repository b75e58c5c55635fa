#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class ScreenState;

/// The base of components that want to know when their screen comes and goes.
class ScreenView : public Component {
public:
    virtual void OnEnterState(ScreenState& /*currentState*/, ScreenState* /*fromState*/) {}
    virtual void OnExitState(ScreenState& /*currentState*/) {}
};

}  // namespace pelto
