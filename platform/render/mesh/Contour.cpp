/*
 * Turns points into straight spans with normals, and fills outlines by clipping ears.
 * `MakeContour` builds the spans first, lets `Join` settle neighbouring pairs in place, then
 * weaves the bevels in between. `Triangulate` takes the winding from `SignedArea` and tests each
 * candidate corner with `IsEar`.
 */
#include "platform/render/mesh/Contour.h"

#include <numeric>
#include <optional>

namespace pelto {
namespace {

constexpr float SmoothCornerCosine = 0.76f;  // 40 degrees
// Below half, so the cuts at both ends of a span never meet: of a length of 10, the first takes at
// most 3.5 and the second 2.275 of the 6.5 left.
constexpr float LargestBevelShare = 0.35f;
constexpr float Tiny = 1e-6f;

float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

/// Settles the corner between two spans, and gives the bevel that goes between them, if any.
std::optional<ContourSpan> Join(ContourSpan& before, ContourSpan& after, float bevel) {
    const Vec2 in = before.to.point - before.from.point;
    const Vec2 out = after.to.point - after.from.point;
    if (glm::dot(glm::normalize(in), glm::normalize(out)) > SmoothCornerCosine) {
        before.to.normal = after.from.normal = glm::normalize(before.to.normal + after.from.normal);
        return std::nullopt;
    }
    // With the outside on the right, only a left turn points outwards; other sharp corners keep
    // their two flat normals.
    if (bevel <= 0 || Cross(in, out) <= 0) {
        return std::nullopt;
    }
    const float cut = std::min(bevel, LargestBevelShare * std::min(Length(in), Length(out)));
    before.to.inset = -glm::normalize(in) * cut;
    after.from.inset = glm::normalize(out) * cut;
    before.to.point += before.to.inset;
    after.from.point += after.from.inset;
    // Built after both ends have moved, the bevel borrows its neighbours' normals, so shading
    // blends across it.
    return ContourSpan{before.to, after.from, true};
}

bool IsEar(const std::vector<Vec2>& outline, const std::vector<size_t>& left, const std::array<size_t, 3>& ear) {
    const Vec2 a = outline[ear[0]];
    const Vec2 b = outline[ear[1]];
    const Vec2 c = outline[ear[2]];
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](size_t index) {
               const Vec2 p = outline[index];
               // Compared by value, so a repeated point does not block an ear at its own place.
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                      Cross(a - c, p - c) >= 0;
           });
}

}  // namespace

Contour MakeContour(std::vector<Vec2> points, bool closed, float bevel) {
    Contour spans;
    for (size_t i = 0; i + (closed ? 0 : 1) < points.size(); ++i) {
        const Vec2 next = points[(i + 1) % points.size()];
        // Coincident points are skipped, as `normalize` would divide by zero.
        if (Length(next - points[i]) > Tiny) {
            const Vec2 direction = glm::normalize(next - points[i]);
            const Vec2 normal{direction.y, -direction.x};
            spans.push_back({{points[i], normal}, {next, normal}});
        }
    }
    // Each bevel is kept by the span before it, so neighbours stay adjacent while joining.
    std::vector<std::optional<ContourSpan>> bevels(spans.size());
    for (size_t i = 0; i + (closed ? 0 : 1) < spans.size(); ++i) {
        bevels[i] = Join(spans[i], spans[(i + 1) % spans.size()], bevel);
    }
    Contour contour;
    for (size_t i = 0; i < spans.size(); ++i) {
        contour.push_back(spans[i]);
        if (bevels[i]) {
            contour.push_back(*bevels[i]);
        }
    }
    return contour;
}

float SignedArea(const std::vector<Vec2>& outline) {
    float twice = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    return twice / 2;
}

std::vector<std::array<size_t, 3>> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    if (SignedArea(outline) < 0) {
        // `IsEar` expects anticlockwise order; the indices still refer to `outline`.
        std::ranges::reverse(left);
    }
    std::vector<std::array<size_t, 3>> triangles;
    // A full round without an ear ends the loop, which an outline that crosses itself could
    // otherwise keep running.
    for (size_t at = 0, misses = 0; left.size() > 2 && misses < left.size(); at = (at + 1) % left.size()) {
        const std::array ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        if (IsEar(outline, left, ear)) {
            triangles.push_back(ear);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++misses;
        }
    }
    return triangles;
}

}  // namespace pelto
