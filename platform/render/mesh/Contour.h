#pragma once

#include <array>
#include <vector>

#include "platform/math/Math.h"

namespace pelto {

/// One straight piece of the flat line that a lathe turns or an extrusion pulls. Its outside is on the right.
struct ContourSpan {
    struct End {
        Vec2 point;
        Vec2 normal;
        Vec2 inset;  ///< How far a bevel moved it from its corner.
    };

    End from;
    End to;
    bool isBevel = false;
};

using Contour = std::vector<ContourSpan>;

/// Joins the points, shading gentle corners smoothly and cutting `bevel` off the sharp ones that point outwards.
Contour MakeContour(std::vector<Vec2> points, bool closed, float bevel);

/// Positive for an anticlockwise outline.
float SignedArea(const std::vector<Vec2>& outline);

/// Fills a simple outline. One that crosses itself is filled only in part.
std::vector<std::array<size_t, 3>> Triangulate(const std::vector<Vec2>& outline);

/// Rounds a line by cutting each corner `times` times. The ends of an open line stay.
template <class Point>
std::vector<Point> RoundCorners(std::vector<Point> points, bool closed, int times) {
    for (; times > 0 && points.size() > 2; --times) {
        std::vector<Point> cut;
        for (size_t i = 0; i + (closed ? 0 : 1) < points.size(); ++i) {
            const Point& next = points[(i + 1) % points.size()];
            cut.push_back(glm::mix(points[i], next, 0.25f));
            cut.push_back(glm::mix(points[i], next, 0.75f));
        }
        if (!closed) {
            cut.front() = points.front();
            cut.back() = points.back();
        }
        points = std::move(cut);
    }
    return points;
}

}  // namespace pelto
