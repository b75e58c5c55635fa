/*
 * Simulates a chain of knots with Verlet integration and writes their positions to the line
 * renderer each late update. Both end knots are pinned to the drawn positions of the end objects,
 * and the rest swing in fixed steps that are independent of the frame rate. Each step moves the
 * knots freely, then repeatedly corrects their distances for stiffness and length. The knots are
 * laid again when the list is empty or has gone bad.
 */
#include "platform/physics/Rope.h"

#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"

namespace pelto {
namespace {

constexpr float StepSeconds = 1.0f / 120;
// Limits a frame to 12 steps of 1/120 second; time beyond that is dropped, so a long pause does
// not cause a burst of work.
constexpr float LongestCatchUp = 0.1f;
/// Share of its velocity that a knot keeps from one step to the next.
constexpr float Damping = 0.985f;
constexpr int Iterations = 8;
constexpr int MostSegments = 64;
/// Share of an excess bend that one iteration takes out. A firmer hand makes a slack rope stand up in an arch.
constexpr float BendFirmness = 0.01f;

Vec3 DrawnPosition(const SceneObject& object) {
    return Vec3(object.DrawMatrix()[3]);
}

}  // namespace

void Rope::Describe(Fields& fields) {
    fields("end1", end1);
    fields("end2", end2);
    fields("length", length);
    fields("segments", segments);
    fields("linkAngularLimits", linkAngularLimits);
}

void Rope::Regenerate() {
    _knots.clear();
    if (!end1 || !end2) {
        return;
    }
    // At least two segments guarantee an inner knot, which OnLateUpdate reads as _knots[1]. A
    // changed segment count takes effect only when the rope is laid again.
    const int count = std::clamp(segments, 2, MostSegments);
    for (int i = 0; i <= count; ++i) {
        const Vec3 position =
            Lerp(end1->Position(), end2->Position(), static_cast<float>(i) / static_cast<float>(count));
        // Equal current and previous positions mean that the knot starts at rest.
        _knots.push_back({position, position});
    }
    _laidLength = Distance(end1->Position(), end2->Position());
}

void Rope::OnLateUpdate() {
    LineRenderer* line = Get<LineRenderer>();
    if (!line) {
        return;
    }
    line->points.clear();
    if (!end1 || !end2) {
        return;
    }
    // An inner knot is tested because the end knots are overwritten every frame and would hide a
    // non-finite result.
    if (_knots.empty() || !IsFinite(_knots[1].position)) {
        Regenerate();
    }
    _knots.front().position = DrawnPosition(*end1);
    _knots.back().position = DrawnPosition(*end2);
    const float restLength = length > 0 ? length : _laidLength;
    for (_accrued = std::min(_accrued + Clock::Delta(), LongestCatchUp); _accrued >= StepSeconds;
         _accrued -= StepSeconds) {
        Swing(restLength);
    }

    line->worldSpace = true;
    for (const Knot& knot : _knots) {
        line->points.push_back(knot.position);
    }
}

void Rope::Swing(float restLength) {
    const std::size_t last = _knots.size() - 1;
    const Vec3 fall = Physics::Gravity() * StepSeconds * StepSeconds;
    for (Knot& knot : std::span(_knots).subspan(1, last - 1)) {
        // Velocity is not stored but implied by the last two positions, so the old position must
        // be saved before the knot moves. Corrections in KeepApart leave the previous position
        // alone and therefore also change the velocity.
        const Vec3 step = (knot.position - knot.previous) * Damping + fall;
        knot.previous = knot.position;
        knot.position += step;
    }

    const float segment = restLength / static_cast<float>(last);
    const float bend = std::max({linkAngularLimits.x, linkAngularLimits.y, linkAngularLimits.z});
    // Two segments of length s bent by an angle span 2s * cos(angle / 2). With s = 1 and 30
    // degrees that is about 1.93; at 180 degrees it is 0 and the rope folds freely.
    const float leastSpan = 2 * segment * std::cos(glm::radians(std::clamp(bend, 0.0f, 180.0f)) / 2);
    for (int iteration = 0; iteration < Iterations; ++iteration) {
        for (std::size_t i = 0; i + 2 <= last; ++i) {
            KeepApart(i, i + 2, leastSpan, Physics::Unlimited);
        }
        // Length is corrected after bending, so it has the last word in each iteration.
        for (std::size_t i = 0; i < last; ++i) {
            KeepApart(i, i + 1, 0, segment);
        }
    }
}

/// Too far apart is mended at once, too near only gently. The end knots stay where they are.
void Rope::KeepApart(std::size_t first, std::size_t second, float least, float most) {
    const float firstShare = first == 0 ? 0 : 1;
    const float secondShare = second + 1 == _knots.size() ? 0 : 1;
    const Vec3 span = _knots[second].position - _knots[first].position;
    const float distance = Length(span);
    const float excess = distance > most ? distance - most : std::min(distance - least, 0.0f) * BendFirmness;
    // Two inner knots split the shift: at distance 1.2 with a limit of 1, each moves 0.1. Beside a
    // pinned end the other knot takes it all. The max avoids dividing by 0 when both are ends, as
    // with two segments.
    const Vec3 shift = Normalized(span) * excess / std::max(firstShare + secondShare, 1.0f);
    _knots[first].position += shift * firstShare;
    _knots[second].position -= shift * secondShare;
}

}  // namespace pelto
