#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

namespace pelto {

/// Glides its object, a camera, to the pose of a marker.
class CameraTweener final : public Component {
public:
    /// Ignored while it is already gliding to that marker.
    void TweenTo(SceneObject& to, float time, Action on_complete = {});
    /// The interrupted glide still reports its completion.
    void CancelTween() { _tween_id.CancelWithCompletion(); }
    bool IsTweening() const { return _tween_id.IsRunning(); }

private:
    Ref<SceneObject> to_;
    TweenHandle _tween_id;
};

}  // namespace pelto
