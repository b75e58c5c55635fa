#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Anchor.h"

namespace pelto {

class UiRect;

enum class LayoutDirection { Row, Column };

constexpr std::string_view EnumNames(LayoutDirection) {
    return "Row Column";
}

/// Places its active children in a row, a column or a grid, from the top left. It does so every frame; call
/// `UiRect::Arrange` to read their places sooner. Their scale does not count, so they can pop without jostling.
class Layout final : public Component {
public:
    LayoutDirection direction = LayoutDirection::Row;
    Vec2 spacing{0};
    int perLine = 0;  ///< Above 0, a new row or column starts after so many children.
    Alignment align;
    Vec2 padding{0};
    bool fit = false;  ///< Its own rectangle takes the size of the content.

    void Describe(Fields& fields) override;

private:
    friend class UiRect;

    struct Line {
        std::vector<UiRect*> children;
        Vec2 size{0};
    };

    /// The axes along and across a line.
    int Along() const { return direction == LayoutDirection::Row ? 0 : 1; }
    int Across() const { return 1 - Along(); }
    std::vector<Line> Lines() const;
    Vec2 SizeOf(const std::vector<Line>& lines) const;
    Vec2 FittedSize() const { return SizeOf(Lines()) + padding * 2.0f; }
    void PlaceChildren(const Rect& rect) const;
};

}  // namespace pelto
