#pragma once

#include "platform/render/Font.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Tinted.h"
#include "platform/text/TextLayout.h"

namespace pelto {

/// Rich text in the world, centred on its object in the xy plane.
class WorldText final : public Renderer, public ITinted {
public:
    std::shared_ptr<Font> font;  ///< The default when null.
    float size = 1;              ///< World units.
    Color color;
    float outline = 0.1f;  ///< A share of the size.
    Color outlineColor{0.2f, 0.125f, 0.06f};
    float wrapWidth = 0;  ///< World units; 0 for no wrapping.
    bool billboard = false;

    void Describe(Fields& fields) override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    /// In its object's units, without the outline.
    Vec2 TextSize() const { return Layout().Size(); }

    Color Tint() const override { return color; }
    void SetTint(const Color& tint) override { color = tint; }

    Bounds WorldBounds() const override;
    void Paint(Painter& painter, const View& view) const override;

private:
    const TextLayout& Layout() const;

    std::string _text;
    mutable TextLayout _layout;
};

}  // namespace pelto
