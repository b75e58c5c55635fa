/*
 * Stateless helpers: vector arithmetic by component, colors to and from hex digits, and small
 * number tests.
 */
#include "core/utils/NumUtils.h"

#include "platform/base/Random.h"
#include "platform/base/Text.h"

namespace pelto::NumUtils {

Vec3 Abs(const Vec3& v) {
    return glm::abs(v);
}

Vec3 Modulo(const Vec3& v, const Vec3& n) {
    // The result takes the sign of `v`: -1 modulo 3 is -1, not 2.
    return {std::fmod(v.x, n.x), std::fmod(v.y, n.y), std::fmod(v.z, n.z)};
}

Vec3 Modulo(const Vec3& v, int n) {
    return Modulo(v, Vec3(static_cast<float>(n)));
}

Vec3 Mult(const Vec3& a, const Vec3& b) {
    return a * b;
}

Vec3 Div(const Vec3& a, const Vec3& b) {
    return a / b;
}

Vec3 Round(const Vec3& v) {
    // Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
    return glm::floor(v + 0.5f);
}

Vec3 FloorToInt(const Vec3& v) {
    return glm::floor(v);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    // Each axis moves by itself: from the origin toward (3, 1, 0) by 2 gives (2, 1, 0), which is
    // longer than 2.
    return glm::clamp(target, current - maxDelta, current + maxDelta);
}

std::string ColorToHex(const Color& color) {
    constexpr char Digits[] = "0123456789ABCDEF";
    std::string hex;
    for (const float channel : {color.r, color.g, color.b}) {
        const int byte = RoundToInt(Clamp01(channel) * 255);
        // High digit first: 171 is 10 * 16 + 11, so "AB".
        hex += {Digits[byte / 16], Digits[byte % 16]};
    }
    return hex;
}

std::optional<Color> HexToColor(const std::string& hex) {
    const std::string digits = ReplaceAll(ReplaceAll(hex, "0x", ""), "#", "");
    // Eight digits are kept whole; otherwise those past the sixth are dropped.
    return Color::Parse(Concat('#', digits.size() == 8 ? digits : digits.substr(0, 6)));
}

bool IsLikely(float probability) {
    return Random::Chance(probability);
}

bool Is0(float value) {
    return std::abs(value) < 0.0001f;
}

}  // namespace pelto::NumUtils
