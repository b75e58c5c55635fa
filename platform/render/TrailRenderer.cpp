/*
 * Keeps a queue of past positions, added at the front and dropped from the back as they age, and
 * gives it out as the points of a ribbon.
 */
#include "platform/render/TrailRenderer.h"

namespace pelto {

void TrailRenderer::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields("seconds", seconds);
    fields("spacing", spacing);
    fields("emitting", emitting);
}

void TrailRenderer::OnEnable() {
    Ribbon::OnEnable();
    // Marks kept from before would join the old place to the new one.
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    // The oldest is last, so the first mark young enough ends the search.
    while (!_marks.empty() && Clock::Now() - _marks.back().time > seconds) {
        _marks.pop_back();
    }
    const Vec3 here = Object().DrawMatrix()[3];
    if (emitting && (_marks.empty() || Distance(_marks.front().position, here) >= spacing)) {
        _marks.push_front({here, Clock::Now()});
    }
}

std::vector<Vec3> TrailRenderer::WorldPoints() const {
    std::vector<Vec3> points;
    if (emitting) {
        // The live position leads, so the streak stays joined to the object between marks.
        points.emplace_back(Object().DrawMatrix()[3]);
    }
    for (const Mark& mark : _marks) {
        // A mark dropped at the present position would repeat the point before it.
        if (points.empty() || mark.position != points.back()) {
            points.push_back(mark.position);
        }
    }
    return points;
}

}  // namespace pelto
