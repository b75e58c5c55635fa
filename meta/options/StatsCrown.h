/*
 * Offers a reveal for an object through the "Show" handler, with the fade time and sprites filled
 * in by Describe.
 */
#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class Sprite;

class StatsCrown final : public Component {
public:
    float appearTweenTime = 0.5f;  ///< Seconds.
    std::shared_ptr<Sprite> goldenSprite;
    std::shared_ptr<Sprite> woodenSprite;

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;

    void Show();
};

}  // namespace pelto
