#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class DrawList;
class Painter;
class View;

/// `Message` is drawn after everything else of its camera, and nothing hides it.
enum class SortingLayer { Default, Message };
constexpr std::string_view EnumNames(SortingLayer) {
    return "Default Message";
}

/// A component that cameras draw. See-through things are drawn by layer, then by order, then from far to near.
class Renderer : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    virtual Bounds WorldBounds() const = 0;

    /// Adds what it draws to a camera's list: by default, a call of `Paint` if it is in view.
    virtual void Submit(DrawList& list) const;
    virtual void Paint(Painter&, const View&) const {}

protected:
    /// The object's draw matrix; for a billboard, turned to face the view, keeping its roll.
    Mat4 FlatMatrix(const View& view, bool billboard) const;
    /// The world bounds of a rectangle drawn under that matrix, whichever way a billboard turns.
    Bounds FlatBounds(const Rect& rect, bool billboard) const;
};

}  // namespace pelto
