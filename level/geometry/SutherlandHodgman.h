#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/math/Math.h"

namespace pelto {

/// Clips a polygon by a convex one. A polygon's last point joins its first; y is up. Input that has no answer throws
/// `std::invalid_argument`.
namespace SutherlandHodgman {

struct Edge {
    Vec2 From;
    Vec2 To;
};

/// Clockwise, and empty when the two do not meet.
std::vector<Vec2> GetIntersectedPolygon(std::span<const Vec2> subjectPoly, std::span<const Vec2> clipPoly);
bool IsClockwise(std::span<const Vec2> polygon);
/// The inside lies to the right of each.
std::vector<Edge> IterateEdgesClockwise(std::span<const Vec2> polygon);
/// Nothing for a point on the edge's line.
std::optional<bool> IsLeftOf(const Edge& edge, const Vec2& test);
bool IsInside(const Edge& edge, const Vec2& test);
/// Where two endless lines cross; nothing when they are parallel.
std::optional<Vec2> GetIntersect(const Vec2& line1From, const Vec2& line1To, const Vec2& line2From,
                                 const Vec2& line2To);
/// Unless the list has that point already, or very nearly.
void AddPointToList(std::vector<Vec2>& outputList, const Vec2& point);
bool IsNearZero(double testValue);

}  // namespace SutherlandHodgman

}  // namespace pelto
