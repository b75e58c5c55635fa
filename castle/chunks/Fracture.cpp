#include "castle/chunks/Fracture.h"

#include <deque>

#include "castle/chunks/Solid.h"
#include "platform/base/Random.h"
#include "platform/base/Resettable.h"

namespace pelto {
namespace {

constexpr float DepthWeight = 0.5f;      ///< Depth counts for less, since cuts behind one another cannot be seen.
constexpr float CutJitter = 0.22f;       ///< Share of a piece by which a cut may miss its place in the grid.
constexpr float SideCutSlant = 0.45f;    ///< Cuts along the block lean less than those across it.
constexpr float CrackJitter = 0.3f;      ///< Radians by which a radial crack may miss its even spacing.
constexpr float CrackOffset = 0.15f;     ///< Share of the pane by which the cracks' origin may miss its middle.
constexpr float SmallestShare = 0.008f;  ///< Crumbs with less of the volume than this are dropped.
constexpr float BoxSlack = 0.94f;        ///< Shrinks the pieces' boxes, so that fresh ones do not shove each other.

/// Everything that decides the cuts.
struct Plan {
    std::shared_ptr<Mesh> mesh;
    glm::ivec3 cells;
    int lastAxis;  ///< The block's longest; for radial cracks, its thinnest.
    float slant;
    bool radial;

    bool operator==(const Plan&) const = default;
};

struct Cache {
    std::deque<std::pair<Plan, std::vector<Fragment>>> entries;
};
Resettable<Cache> cache;

int LargestAxis(const Vec3& vector) {
    return vector.y >= vector.x && vector.y >= vector.z ? 1 : (vector.x >= vector.z ? 0 : 2);
}

/// Halves, thirds and so on whichever side is most oversized, until the pieces are small enough or too many.
glm::ivec3 CountCells(const Vec3& wanted, int maxPieces) {
    glm::ivec3 cells(1);
    while (true) {
        const Vec3 oversize = wanted / Vec3(cells);
        const int axis = LargestAxis(oversize);
        const int count = cells.x * cells.y * cells.z;
        const bool fine = count > 1 && wanted[axis] < static_cast<float>(cells[axis]) + 0.5f;
        if (fine || count / cells[axis] * (cells[axis] + 1) > maxPieces) {
            return cells;
        }
        ++cells[axis];
    }
}

Plan MakePlan(const std::shared_ptr<Mesh>& mesh, const Vec3& scale, const FracturePattern& pattern) {
    const Vec3 size = mesh->LocalBounds().Size() * glm::abs(scale);
    const Vec3 seen = size * Vec3(1, 1, DepthWeight);
    const int longest = LargestAxis(seen);
    Vec3 piece(pattern.width);
    piece[longest] = pattern.length;
    const glm::ivec3 cells = CountCells(seen / piece, pattern.maxPieces);
    if (pattern.radial) {
        const int cracks = std::max(2, cells.x * cells.y * cells.z / 2);
        return {mesh, {cracks, 2, 1}, LargestAxis(-size), pattern.slant, true};
    }
    return {mesh, cells, longest, pattern.slant, false};
}

/// Cuts one mesh according to its plan.
class Saw {
public:
    explicit Saw(const Plan& plan)
        : _plan(plan),
          _bounds(plan.mesh->LocalBounds()),
          _cutSlot(plan.mesh->SlotCount()),
          _random(plan.cells.x + 10 * plan.cells.y + 100 * plan.cells.z + 1000 * plan.lastAxis) {}

    std::vector<Solid> Cut(const Solid& whole) {
        _pieces = {whole};
        if (_plan.radial) {
            Crack();
        } else {
            // Strips first, and then each strip by itself: that staggers the breaks like splinters or masonry.
            for (int step = 1; step <= 3; ++step) {
                CutAcross((_plan.lastAxis + step) % 3);
            }
        }
        return std::move(_pieces);
    }

private:
    void CutAcross(int axis) {
        for (Solid& rest : std::exchange(_pieces, {})) {
            for (int cut = 1; cut < _plan.cells[axis] && !rest.IsEmpty(); ++cut) {
                Vec3 point = rest.CenterOfVolume();
                const float cell = _bounds.Size()[axis] / static_cast<float>(_plan.cells[axis]);
                point[axis] = _bounds.min[axis] + cell * (static_cast<float>(cut) + Jitter(CutJitter));
                auto [before, after] = rest.Split(point, LeaningNormal(axis), _cutSlot);
                _pieces.push_back(std::move(before));
                rest = std::move(after);
            }
            _pieces.push_back(std::move(rest));
        }
    }

    /// Leans by at most the slant, measured in pieces over the breadth of what is being cut.
    Vec3 LeaningNormal(int axis) {
        const bool last = axis == _plan.lastAxis;
        const Vec3 breadth = last ? _bounds.Size() / Vec3(_plan.cells) : _bounds.Size();
        Vec3 lean;
        for (int other = 0; other < 3; ++other) {
            const float side = _random.Value() < 0.5f ? -1.0f : 1.0f;
            lean[other] = side * _random.Range(0.3f, 0.7f) * _plan.slant * (last ? 1 : SideCutSlant);
        }
        Vec3 normal = lean / breadth;
        normal[axis] = static_cast<float>(_plan.cells[axis]) / _bounds.Size()[axis];
        return normal;
    }

    void Crack() {
        const Vec3 origin = _bounds.Center() + _bounds.Size() * _random.InsideSphere() * CrackOffset;
        const int cracks = _plan.cells.x;
        for (int crack = 0; crack < cracks; ++crack) {
            const float angle =
                Pi * (static_cast<float>(crack) + 0.5f) / static_cast<float>(cracks) + Jitter(CrackJitter);
            Vec3 normal;
            normal[(_plan.lastAxis + 1) % 3] = std::cos(angle);
            normal[(_plan.lastAxis + 2) % 3] = std::sin(angle);
            for (const Solid& piece : std::exchange(_pieces, {})) {
                auto [before, after] = piece.Split(origin, normal / _bounds.Size(), _cutSlot);
                _pieces.push_back(std::move(before));
                _pieces.push_back(std::move(after));
            }
        }
    }

    float Jitter(float amount) { return _random.Range(-amount, amount); }

    const Plan& _plan;
    Bounds _bounds;
    int _cutSlot;
    RandomStream _random;
    std::vector<Solid> _pieces;
};

Fragment ToFragment(const Solid& piece) {
    const Vec3 center = piece.CenterOfVolume();
    std::shared_ptr<Mesh> mesh = piece.ToMesh(center);
    const Vec3 size = mesh->LocalBounds().Size();
    const float filled = std::min(1.0f, piece.Volume() / (size.x * size.y * size.z));
    return {std::move(mesh), center, size * std::cbrt(filled) * BoxSlack};
}

std::vector<Fragment> CutFragments(const Plan& plan) {
    const Solid whole(*plan.mesh);
    const float smallest = whole.Volume() * SmallestShare;
    std::vector<Fragment> fragments;
    for (const Solid& piece : Saw(plan).Cut(whole)) {
        if (piece.Volume() > smallest) {
            fragments.push_back(ToFragment(piece));
        }
    }
    return fragments;
}

}  // namespace

const std::vector<Fragment>& Fracture(const std::shared_ptr<Mesh>& mesh, const Vec3& scale,
                                      const FracturePattern& pattern) {
    const Plan plan = MakePlan(mesh, scale, pattern);
    for (const auto& [known, fragments] : cache->entries) {
        if (known == plan) {
            return fragments;
        }
    }
    return cache->entries.emplace_back(plan, CutFragments(plan)).second;
}

}  // namespace pelto
