#pragma once

#include "platform/data/Fields.h"

namespace pelto {

/// A point of a rectangle, in shares of its size from the bottom left. In JSON a name such as "top-left", or [x, y].
struct Alignment {
    Vec2 share{0.5f};
};

/// The part of its parent's rectangle that an element hangs on, in shares of that rectangle. Where `min` and `max`
/// differ the element stretches with its parent. In JSON an alignment, a name such as "stretch-top", or [x0, y0, x1,
/// y1].
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchor At(const Vec2& share) { return {share, share}; }
    static Anchor Stretch() { return {Vec2(0), Vec2(1)}; }
};

template <>
struct FieldTraits<Alignment> {
    static void Read(Alignment& value, const Json& json, ReadContext& context);
    static Json Write(const Alignment& value);
};

template <>
struct FieldTraits<Anchor> {
    static void Read(Anchor& value, const Json& json, ReadContext& context);
    static Json Write(const Anchor& value);
};

}  // namespace pelto
