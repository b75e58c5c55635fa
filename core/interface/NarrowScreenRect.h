#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Anchor.h"

namespace pelto {

/// Gives an element a second place for screens too narrow for its own, such as a lesson's bubble, which on a 4:3
/// screen finds no room at the bottom between the launcher and the ammunition queue. It chooses when its object is
/// shown, and again whenever the window changes shape across the line.
class NarrowScreenRect final : public Component {
public:
    float aspect = 1.7f;  ///< Width over height below which the second place is taken.
    Anchor anchor;
    Vec2 position{0};  ///< Of the pivot from the anchor.
    Vec2 size{0};      ///< The whole size, whatever the anchor.

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    struct Place {
        Anchor anchor;
        Vec2 position;
        Vec2 size;
    };

    void TakePlace();

    /// Where its own rectangle put it.
    std::optional<Place> _own;
    std::optional<bool> _narrow;  ///< Which place it stands in.
};

}  // namespace pelto
