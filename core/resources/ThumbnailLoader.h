#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class Image;

/// Shows the thumbnail of the level about to be played.
class ThumbnailLoader final : public Component {
public:
    Ref<Image> thumbnail;

    void Describe(Fields& fields) override;
    void OnCreate() override;
};

}  // namespace pelto
