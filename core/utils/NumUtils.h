#pragma once

#include <optional>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Math.h"

/// Vector operations here work component by component.
namespace pelto::NumUtils {

Vec3 Abs(const Vec3& v);
/// With the sign of `v`.
Vec3 Modulo(const Vec3& v, const Vec3& n);
Vec3 Modulo(const Vec3& v, int n);
Vec3 Mult(const Vec3& a, const Vec3& b);
Vec3 Div(const Vec3& a, const Vec3& b);
/// Halves go up.
Vec3 Round(const Vec3& v);
Vec3 FloorToInt(const Vec3& v);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);

/// "RRGGBB".
std::string ColorToHex(const Color& color);
/// Six hex digits, or eight with alpha, after any "#" or "0x". Nothing when the text is malformed.
std::optional<Color> HexToColor(const std::string& hex);

bool IsLikely(float probability);
bool Is0(float value);

}  // namespace pelto::NumUtils
