/*
 * Declares the credits page and the settings of its sliding chicken.
 */
#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class AudioClip;
class UiRect;

class CreditsPanel final : public Component {
public:
    Ref<UiRect> chicken;
    // Where the slide ends, as an anchored position.
    Vec2 chicken_pos;
    float chicken_tween_time = 0.1f;  ///< Seconds.
    std::shared_ptr<AudioClip> chicken_clip;

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;
    void OnEnable() override;

    void Close();

private:
    // Empty until the first OnEnable, and unchanged from then on.
    std::optional<Vec2> _hiding_place;
};

}  // namespace pelto
