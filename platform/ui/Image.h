#pragma once

#include "platform/ui/Graphic.h"

namespace pelto {

class Sprite;

/// The way in which an image grows with its fill amount. The round ones start at the top.
enum class Fill { None, Right, Left, Up, Down, Clockwise, Anticlockwise };

constexpr std::string_view EnumNames(Fill) {
    return "None Right Left Up Down Clockwise Anticlockwise";
}

/// A sprite, or without one a plain colour. A sprite that has borders is sliced.
class Image final : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    bool keepAspect = false;
    bool flipX = false;
    float borderScale = 1;  ///< Canvas units for each unit of the borders of a sliced sprite.
    Fill fill = Fill::None;
    float fillAmount = 1;  ///< Drawn as if limited to the range from 0 to 1.
    /// It covers the screen behind a popup: while it stays as it is, what lies under it may be shown as it was.
    bool backdrop = false;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const Rect& rect, const Color& shade) override;

    /// A name that no sprite has is an error.
    void SetSprite(std::string_view name);
};

}  // namespace pelto
