#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class Image;
class Label;

/// Shows for a few seconds how many of the season's gift boxes have been found.
class GiftBoxBar final : public Component {
public:
    Ref<Label> caption;
    Ref<Label> final_caption;  ///< Shown once all are found.
    Ref<Image> progress_bar;
    float tween_time = 1;  ///< Seconds.

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void ShowGiftCount(int count);
    void TweenGiftCount(int count);
    /// Counts one more than is stored: the box is only kept if the level is won.
    void ShowLastCollected();
};

}  // namespace pelto
