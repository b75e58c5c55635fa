/*
 * Cuts the subject polygon by the endless line of one clip edge after another; what survives the
 * last cut lies inside both polygons. Both are first put in clockwise order, because IsInside
 * takes the right-hand side of an edge as the inside. Each cut takes the previous cut's output as
 * its input, so once nothing is left the later cuts leave it empty.
 */
#include "level/geometry/SutherlandHodgman.h"

#include <stdexcept>

#include "platform/base/Text.h"

namespace pelto::SutherlandHodgman {

namespace {

constexpr double NearZero = 1e-9;
constexpr double SamePointDistance = 0.01;

float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

std::vector<Vec2> ClipByEdge(const std::vector<Vec2>& polygon, const Edge& edge) {
    std::vector<Vec2> clipped;
    for (size_t i = 0; i < polygon.size(); ++i) {
        // For i = 0 this wraps round to the last point, so the closing side is cut like the
        // others.
        const Vec2& start = polygon[(i + polygon.size() - 1) % polygon.size()];
        const Vec2& end = polygon[i];
        if (IsInside(edge, start) != IsInside(edge, end)) {
            const auto crossing = GetIntersect(start, end, edge.From, edge.To);
            if (!crossing) {
                throw std::invalid_argument("Line segments don't intersect");
            }
            // The crossing goes in before the end point, which keeps the output in the order of
            // the outline.
            AddPointToList(clipped, *crossing);
        }
        if (IsInside(edge, end)) {
            AddPointToList(clipped, end);
        }
    }
    return clipped;
}

}  // namespace

std::vector<Vec2> GetIntersectedPolygon(std::span<const Vec2> subjectPoly, std::span<const Vec2> clipPoly) {
    if (subjectPoly.size() < 3 || clipPoly.size() < 3) {
        throw std::invalid_argument(Concat("The polygons passed in must have at least 3 points: subject=",
                                           subjectPoly.size(), ", clip=", clipPoly.size()));
    }
    std::vector<Vec2> polygon(subjectPoly.begin(), subjectPoly.end());
    if (!IsClockwise(polygon)) {
        std::ranges::reverse(polygon);
    }
    for (const Edge& edge : IterateEdgesClockwise(clipPoly)) {
        polygon = ClipByEdge(polygon, edge);
    }
    return polygon;
}

bool IsClockwise(std::span<const Vec2> polygon) {
    // The first point off the line through points 0 and 1 decides. For (0,0), (0,1), (1,1) the
    // cross product is -1, so the point is to the right and the order is clockwise.
    for (size_t i = 2; i < polygon.size(); ++i) {
        if (const auto left = IsLeftOf({polygon[0], polygon[1]}, polygon[i])) {
            return !*left;
        }
    }
    throw std::invalid_argument("All the points in the polygon are colinear");
}

std::vector<Edge> IterateEdgesClockwise(std::span<const Vec2> polygon) {
    std::vector<Vec2> points(polygon.begin(), polygon.end());
    if (!IsClockwise(points)) {
        std::ranges::reverse(points);
    }
    std::vector<Edge> edges;
    for (size_t i = 0; i < points.size(); ++i) {
        edges.push_back({points[i], points[(i + 1) % points.size()]});
    }
    return edges;
}

std::optional<bool> IsLeftOf(const Edge& edge, const Vec2& test) {
    const float side = Cross(edge.To - edge.From, test - edge.To);
    return side == 0 ? std::nullopt : std::optional(side > 0);
}

bool IsInside(const Edge& edge, const Vec2& test) {
    // A point exactly on the line counts as inside, so corners that only touch the clip edge are
    // kept.
    return !IsLeftOf(edge, test).value_or(false);
}

std::optional<Vec2> GetIntersect(const Vec2& line1From, const Vec2& line1To, const Vec2& line2From,
                                 const Vec2& line2To) {
    const Vec2 first = line1To - line1From;
    const Vec2 second = line2To - line2From;
    const float slant = Cross(first, second);
    if (IsNearZero(slant)) {
        return std::nullopt;
    }
    // The factor is the share of the first line at which they cross. From (0,0) to (4,0) against
    // (1,-1) to (1,1) it is 2 / 8 = 0.25, giving (1,0). It is not held to 0..1, so the crossing
    // may lie beyond either segment.
    return line1From + first * (Cross(line2From - line1From, second) / slant);
}

void AddPointToList(std::vector<Vec2>& outputList, const Vec2& point) {
    // The new point is compared with the whole list, on each axis separately: (0,0) and
    // (0.005,0.005) count as one point.
    const auto isSame = [&](const Vec2& other) {
        return std::abs(other.x - point.x) < SamePointDistance && std::abs(other.y - point.y) < SamePointDistance;
    };
    if (std::ranges::none_of(outputList, isSame)) {
        outputList.push_back(point);
    }
}

bool IsNearZero(double testValue) {
    return std::abs(testValue) <= NearZero;
}

}  // namespace pelto::SutherlandHodgman
