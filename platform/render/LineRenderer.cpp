/*
 * Gives the base ribbon its points in world space, placing local ones on a copy so that the list
 * itself stays as set.
 */
#include "platform/render/LineRenderer.h"

namespace pelto {

void LineRenderer::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields("points", points);
    fields("worldSpace", worldSpace);
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
    std::vector<Vec3> placed = points;
    if (!worldSpace) {
        for (Vec3& point : placed) {
            // The 1 makes the matrix move the point too, not just turn and scale it.
            point = Object().DrawMatrix() * Vec4(point, 1);
        }
    }
    return placed;
}

}  // namespace pelto
