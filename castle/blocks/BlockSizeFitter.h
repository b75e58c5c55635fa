#pragma once

#include "platform/math/Math.h"

/// Converts sizes between a turned box's own axes and the world's, for whoever lays out castles.
namespace pelto::BlockSizeFitter {

/// The size of the world-aligned box around a box of `size` turned by `euler`.
Vec3 CalcRotatedBox(const Vec3& size, const Vec3& euler);
/// The local scale that measures `scale` along the world axes once turned by `euler`. Only quarter turns have an
/// answer: an axis that ends up askew gets 0.
Vec3 ConvertToIdentityScale(const Vec3& scale, const Vec3& euler);

}  // namespace pelto::BlockSizeFitter
