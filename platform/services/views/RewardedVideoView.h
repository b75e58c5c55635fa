#pragma once

#include "platform/services/views/ServiceView.h"

namespace pelto {

class Image;
class Label;

/// Stands in for a video: a countdown that earns the reward and closes when it runs out.
class RewardedVideoView final : public ServiceView {
public:
    static constexpr std::string_view TemplateName = "RewardedVideoView";

    Ref<Label> countdown;
    Ref<Image> progress;
    Ref<SceneObject> spinner;
    float spinRate = 20;  ///< Degrees a second.

    void Describe(Fields& fields) override;
    void OnUpdate() override;

    void Play(std::string placement, float seconds);

private:
    void Refresh();

    std::string _placement;
    float _seconds = 0;
    float _watched = 0;
};

}  // namespace pelto
