/*
 * Derives a camera's axes, matrix and six clip planes once, in the constructor, for the queries to
 * use. The public fields can be written, but the planes and zoom would not follow them.
 */
#include "platform/render/View.h"

namespace pelto {

View::View(const Vec3& eye, const Quat& orientation, const Mat4& projection)
    : position(eye),
      rotation(orientation),
      right(orientation * Axis::Right),
      up(orientation * Axis::Up),
      forward(orientation * Axis::Forward),
      viewProjection(projection * glm::mat4_cast(glm::conjugate(orientation)) * Compose(-eye, {}, Vec3(1))),
      _verticalZoom(projection[1][1]),
      _parallel(projection[2][3] == 0) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is inside while -w <= x <= w, which is row 3 plus or minus row 0 giving at least
        // 0; y and z likewise.
        _planes[axis] = rows[3] + rows[axis];
        _planes[axis + 3] = rows[3] - rows[axis];
    }
}

bool View::Sees(const Bounds& bounds) const {
    const Vec4 centre(bounds.Center(), 1);
    const Vec3 extents = bounds.Extents();
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        // Tests the box's corner farthest along the plane's normal. Only the sign counts, so the
        // planes need no normalizing. A box outside near a corner of the view may still pass.
        return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), extents) >= 0;
    });
}

Vec3 View::Nearer(const Vec3& point, float distance) const {
    const Vec3 toEye = _parallel ? -forward : Normalized(position - point);
    // Half the depth is the limit, so the point never reaches the eye: at depth 4, a distance of 3
    // moves it by 2. Behind the eye it stays put.
    return point + toEye * std::min(distance, std::max(DepthOf(point), 0.0f) / 2);
}

float View::HeightAt(const Vec3& point) const {
    // In perspective w grows with depth, while in a parallel view it stays 1. With a zoom of 2 and
    // w of 10, the height is 10.
    return 2 * std::abs((viewProjection * Vec4(point, 1)).w) / _verticalZoom;
}

}  // namespace pelto
