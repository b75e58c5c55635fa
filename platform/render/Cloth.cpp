/*
 * Simulates a cloth as a grid of knots in world space and writes it back into a mesh in the
 * object's space. Knots are stored row after row from the pinned edge, and each step goes through
 * them in that order, so that a knot is pulled towards neighbours that have already found their
 * place. Each late update runs the fixed steps that are due and then refreshes the mesh. Building
 * and updating the mesh both go through `ForEachVertex`, whose order decides which vertex belongs
 * to which knot.
 */
#include "platform/render/Cloth.h"

#include "platform/base/Random.h"
#include "platform/render/MeshRenderer.h"

namespace pelto {
namespace {

constexpr int Lengths = 9;
/// Where the threads lie across the cloth. The stripe runs between the second and the fourth.
constexpr std::array Threads{-0.5f, -0.16f, 0.0f, 0.16f, 0.5f};
constexpr int ThreadCount = Threads.size();

constexpr float StepSeconds = 1.0f / 60;
constexpr int MostStepsPerFrame = 4;
constexpr float Weight = 3;  ///< World units a second squared.
constexpr float Damping = 0.9f;
/// The share of the way back to its flat shape that it goes each step, which keeps it from crumpling.
constexpr float Starch = 0.012f;
constexpr float RipplesPerSecond = 1.3f;
constexpr float RipplesAlong = 1.2f;
/// A longer move in one frame is a jump, which the cloth makes in one piece.
constexpr float LongestMove = 2;

/// Calls `visit(along, thread, band)` for each vertex. Bands share no vertices, so that a stripe has sharp edges.
template <class Visitor>
void ForEachVertex(const Visitor& visit) {
    // Each band has its own pair of vertices at every length, so 4 bands * 9 lengths * 2 make 72
    // vertices from 45 knots.
    for (int band = 0; band + 1 < ThreadCount; ++band) {
        for (int along = 0; along < Lengths; ++along) {
            visit(along, band, band);
            visit(along, band + 1, band);
        }
    }
}

int KnotAt(int along, int thread) {
    // Clamping lets `UpdateMesh` ask for neighbours past the border: there it gets the border knot
    // itself, and the slope becomes one-sided.
    return std::clamp(along, 0, Lengths - 1) * ThreadCount + std::clamp(thread, 0, ThreadCount - 1);
}

}  // namespace

void Cloth::Describe(Fields& fields) {
    fields("size", size);
    fields("pin", pin);
    fields("color", color);
    fields("stripe", stripe);
    fields("notch", notch);
    fields("taper", taper);
    fields("wind", wind);
}

void Cloth::OnCreate() {
    _renderer = Object().GetOrAdd<MeshRenderer>();
    _renderer->OwnMaterial().doubleSided = true;
    // A random start keeps several cloths from waving in unison.
    _time = CosmeticRandom::Range(0.0f, 10.0f);
    for (int i = 0; i < Lengths * ThreadCount; ++i) {
        _knots.push_back({RestPoint(i / ThreadCount, i % ThreadCount)});
    }
    BuildMesh();
}

void Cloth::OnEnable() {
    // The object may have moved while this was off, so the next update lays the cloth out afresh.
    _spread = false;
}

void Cloth::OnLateUpdate() {
    if (!_renderer) {
        return;
    }
    // Knot 0 is on the pinned edge, which `Step` puts exactly where the object has it, so this
    // measures how far the object has moved since the last step.
    if (!_spread || Distance(_knots[0].position, Object().ToWorld(_knots[0].rest)) > LongestMove) {
        Spread();
    }
    // After a long frame the cloth falls behind rather than running more than four steps.
    _unsimulated = std::min(_unsimulated + Clock::Delta(), MostStepsPerFrame * StepSeconds);
    // Rounds to the nearest step, so the remainder may be negative. A frame of 10 ms runs one step
    // of 16.7 ms and leaves -6.7 ms for the next frame to make up.
    for (; _unsimulated > StepSeconds / 2; _unsimulated -= StepSeconds) {
        Step();
    }
    UpdateMesh();
}

Vec3 Cloth::RestPoint(int along, int across) const {
    const float share = static_cast<float>(along) / (Lengths - 1);
    const float offCentre = 2 * std::abs(Threads[across]);
    // At the free edge a notch of 0.3 leaves the middle thread at 0.7 of the length and the outer
    // ones at 1; -0.3 does the reverse.
    const float out = share * (1 - std::abs(notch) * (notch > 0 ? 1 - offCentre : offCentre));
    // The lower limit keeps the threads of a pennant apart at its tip, where they would otherwise
    // have no distance between them to hold.
    const float side = Threads[across] * std::lerp(1.0f, std::max(taper, 0.02f), share);
    return {(pin == ClothPin::Left ? Vec2(out, side) : Vec2(side, -out)) * size, 0};
}

void Cloth::BuildMesh() {
    auto mesh = std::make_shared<Mesh>();
    Mesh::Indices indices;
    ForEachVertex([&](int along, int thread, int band) {
        const auto first = static_cast<std::uint32_t>(mesh->Vertices().size());
        if (thread == band && along + 1 < Lengths) {
            // Vertices come in pairs, one on each side of the band, so `first + 2` and `first + 3`
            // are the next pair along, which is added right after this one. The last pair starts
            // no quad.
            indices.insert(indices.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
        }
        const Color dye = band == 1 || band == 2 ? stripe.value_or(color) : color;
        mesh->EditVertices().push_back(
            {.position = _knots[KnotAt(along, thread)].rest, .normal = -Axis::Forward, .color = {dye.r, dye.g, dye.b}});
    });
    mesh->SetTriangles(std::move(indices));
    mesh->ProjectPatterns();
    _renderer->SetSharedMesh(std::move(mesh));
}

void Cloth::Spread() {
    for (Knot& knot : _knots) {
        // Equal positions mean no speed, so the cloth starts at rest.
        knot.position = knot.previous = Object().ToWorld(knot.rest);
    }
    _spread = true;
}

void Cloth::Step() {
    _time += StepSeconds;
    const Mat4& toWorld = Object().WorldMatrix();
    // The flap pushes mainly out of the cloth's plane and grows with the wind, so in still air the
    // cloth just hangs.
    const Vec3 flap = (Object().Forward() + 0.35f * Axis::Up) * Length(wind) * 1.6f;
    for (int i = 0; i < Lengths * ThreadCount; ++i) {
        Knot& knot = _knots[i];
        const Vec3 flat = toWorld * Vec4(knot.rest, 1);
        const int along = i / ThreadCount;
        if (along == 0) {
            // Pinned knots follow the object rigidly, and nothing below moves them.
            knot.position = flat;
            continue;
        }
        // The lag grows with the distance from the pin, so ripples run towards the free edge, with
        // about one whole wave on the cloth at a time.
        const float phase = _time * RipplesPerSecond - RipplesAlong * static_cast<float>(along) / Lengths;
        const Vec3 push = wind + flap * std::sin(2 * Pi * phase + Threads[i % ThreadCount]) - Weight * Axis::Up;
        // Speed is not stored: it is the difference between the last two positions. The exchange
        // hands out the older one while it saves the current one for the next step.
        const Vec3 drift = (knot.position - std::exchange(knot.previous, knot.position)) * Damping;
        knot.position += drift + push * StepSeconds * StepSeconds + (flat - knot.position) * Starch;
        if (i % ThreadCount > 0) {
            Tighten(_knots[i - 1], knot, toWorld, 0.3f);
        }
        // Tightening lengthwise comes last and in full, so that each thread ends the step at its
        // proper length, whatever the softer pull across did.
        Tighten(_knots[i - ThreadCount], knot, toWorld, 1);
    }
}

void Cloth::Tighten(const Knot& held, Knot& free, const Mat4& toWorld, float give) const {
    // The rest length is measured in the world, so a scaled object gets a cloth of matching size.
    const float length = Length(glm::mat3(toWorld) * (free.rest - held.rest));
    // With a rest length of 1, a knot 1.5 away ends at 1 if `give` is 1 and at 1.35 if it is 0.3.
    const Vec3 correction = (held.position + Normalized(free.position - held.position) * length - free.position) * give;
    free.position += correction;
    // Only one end moves, which would pump energy into the cloth if all of the move became speed.
    free.previous += correction * 0.5f;
}

void Cloth::UpdateMesh() {
    // An object scaled to nothing has no inverse matrix; the mesh keeps its last shape.
    if (glm::determinant(Object().WorldMatrix()) == 0) {
        return;
    }
    const Mat4 toLocal = glm::inverse(Object().WorldMatrix());
    std::array<Vec3, Lengths * ThreadCount> local;
    std::ranges::transform(_knots, local.begin(),
                           [&](const Knot& knot) { return Vec3(toLocal * Vec4(knot.position, 1)); });
    std::vector<MeshVertex>& vertices = _renderer->OwnMesh().EditVertices();
    size_t next = 0;
    ForEachVertex([&](int along, int thread, int) {
        const Vec3 lengthwise = local[KnotAt(along + 1, thread)] - local[KnotAt(along - 1, thread)];
        const Vec3 crosswise = local[KnotAt(along, thread + 1)] - local[KnotAt(along, thread - 1)];
        MeshVertex& vertex = vertices.at(next++);
        vertex.position = local[KnotAt(along, thread)];
        // This order of the cross product gives a flat cloth the same normal as in `BuildMesh`,
        // for either pin. Vertices that share a knot get equal normals, so the light stays smooth
        // across the stripe's edges.
        vertex.normal = Normalized(glm::cross(Normalized(crosswise), Normalized(lengthwise)));
    });
}

}  // namespace pelto
