/*
 * Stores the parts of a castle and the joints and ropes between them, and answers questions about
 * their geometry. Add gives out ids in the order of laying, and ById turns them back into
 * positions, so parts must not be removed or reordered. Null holders and fixed parts are both
 * treated as the world when something is tied to them.
 */
#include "tools/levels/plan/Plan.h"

#include <algorithm>
#include <array>
#include <limits>

#include "tools/levels/source/Statement.h"

namespace pelto::maker {
namespace {

constexpr size_t MaxParts = 1000;
constexpr float ThinnestPart = 0.1f;
/// The share of an arch's width that each leg takes, and of its height that the span takes.
constexpr float ArchThickness = 0.2f;
/// Near enough the densities of wood, stone, metal and glass for balancing loads.
constexpr std::array Densities = {0.4f, 0.8f, 1.0f, 0.35f};

/// Scatters the second tone over about a third of the blocks, the same way on every run.
bool DrawsSecondTone(size_t index) {
    // The tone depends on nothing but the index: 0 and 1 draw the second tone, 2 does not.
    // Inserting a part therefore shifts the pattern for those laid after it.
    return ((static_cast<uint32_t>(index) * 2654435761u) >> 16) % 3 == 0;
}

int BodyId(const Part* part) {
    return part && !part->kind->fixed ? part->id : -1;
}

bool Touch(const Box& a, const Box& b) {
    const Vec3 shared = a.Shared(b).Size();
    const auto axesOver = [&](float limit) { return (shared.x > limit) + (shared.y > limit) + (shared.z > limit); };
    // Two axes must truly overlap while the third may merely meet, which accepts faces and rejects
    // edges and corners.
    return axesOver(-Tolerance) == 3 && axesOver(Tolerance) >= 2;
}

}  // namespace

float Part::Mass() const {
    const auto material = static_cast<size_t>(record.castleBlock.material);
    const auto volume = [](Vec3 size) { return size.x * size.y * size.z; };
    // These parts return before the density table is used, since Add makes them flesh, which has
    // no density there. A unit's mass grows with its volume: at twice the size in each direction
    // it weighs 8 times as much.
    if (!kind->Stretches()) {
        // A prop keeps its template's mass at any scale.
        return kind->mass * (kind->shape == BlockKind::Shape::Unit ? volume(box.Size()) / volume(kind->size) : 1);
    }
    float mass = 0;
    // Going by solids leaves out the opening of an arch. One of 5 by 5 by 1 has legs of 5 each and
    // a span of 3, so 13 in volume; in stone that is 10.4 at a multiplier of 1.
    for (const Box& solid : Solids()) {
        mass += volume(solid.Size()) * Densities.at(material) * record.castleBlock.massMultiplier;
    }
    return mass;
}

std::vector<Box> Part::Solids() const {
    if (!kind->arch) {
        return {box};
    }
    const Vec3 thickness = box.Size() * ArchThickness;
    if (sideways) {
        // The span is inset by the legs, so that no volume is counted twice. A sideways arch has
        // its legs at the front and back.
        return {box.Front(thickness.z), box.Back(thickness.z), box.Inset(0, thickness.z).Top(thickness.y)};
    }
    return {box.Left(thickness.x), box.Right(thickness.x), box.Inset(thickness.x, 0).Top(thickness.y)};
}

Part& Plan::Add(const BlockKind& kind, const Box& box, const Style& style, int line) {
    // Boxes turned inside out by too large an inset have a negative size and are refused here as
    // well.
    if (const Vec3 size = box.Size(); std::min({size.x, size.y, size.z}) < ThinnestPart - Tolerance) {
        throw SourceError(line, "too small: it leaves no room for a " + kind.name);
    }
    if (parts.size() >= MaxParts) {
        throw SourceError(line, "a castle can have " + std::to_string(MaxParts) + " blocks at most");
    }
    Part part;
    part.kind = &kind;
    part.id = NextId();
    part.line = line;
    part.box = box;
    const bool second =
        style.tone == Style::Tone::Mixed ? DrawsSecondTone(parts.size()) : style.tone == Style::Tone::Second;
    part.record.castleBlock = style.block;
    // Set after the style's block is copied, so the tone comes from `style.tone` and not from the
    // block.
    part.record.castleBlock.tone = second ? BlockTone::Tone2 : BlockTone::Tone1;
    if (!kind.Stretches()) {
        part.record.castleBlock.material = BlockMaterial::Flesh;
    } else if (kind.shape == BlockKind::Shape::Composite && kind.material) {
        part.record.castleBlock.material = *kind.material;
    }
    return parts.emplace_back(std::move(part));
}

Joint& Plan::Weld(const Part& part, const Part* holder, Vec3 point) {
    // The holder comes first because a motor turns a joint's second body.
    const bool toWorld = BodyId(holder) < 0;
    Joint& joint = joints.emplace_back();
    joint.from = toWorld ? part.id : holder->id;
    joint.to = toWorld ? -1 : part.id;
    joint.point = point;
    return joint;
}

Joint& Plan::Hinge(const Part& part, const Part* holder, Vec3 point) {
    Joint& joint = Weld(part, holder, point);
    joint.settings.hinge = true;
    return joint;
}

void Plan::Rope(const Part* from, Vec3 fromPoint, const Part* to, Vec3 toPoint) {
    ties.push_back({BodyId(from), BodyId(to), fromPoint, toPoint});
}

bool Plan::WeldToNeighbours(const Part& part) {
    bool touchesAny = false;
    // Looks only at parts laid earlier, so the part must already be in the plan, and later
    // neighbours have to make their own welds.
    for (int id = _firstId; id < part.id; ++id) {
        const Part& other = ById(id);
        if (!other.kind->Stretches() || other.IsTilted() || !Touch(part.box, other.box)) {
            continue;
        }
        touchesAny = true;
        if (!AreJoined(part, other)) {
            Weld(part, &other, part.box.Shared(other.box).Centre());
        }
    }
    // Standing on the ground counts as touching, even with no neighbour at all.
    if (std::abs(part.box.min.y) < Tolerance) {
        Weld(part, nullptr, part.box.Foot());
        return true;
    }
    return touchesAny;
}

bool Plan::AreJoined(const Part& a, const Part& b) const {
    const int first = BodyId(&a);
    const int second = BodyId(&b);
    return std::ranges::any_of(joints, [&](const Joint& joint) {
        return (joint.from == first && joint.to == second) || (joint.from == second && joint.to == first);
    });
}

const Part* Plan::Nearest(Vec3 point, int first, int end) const {
    const Part* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (int id = first; id < end; ++id) {
        const Part& part = ById(id);
        const float distance = glm::distance(point, part.box.Nearest(point));
        // The first part is a candidate whatever its kind, so a range that is not empty yields a
        // part. A later one must be closer by more than the tolerance: after 1.00, a distance of
        // 0.99 changes nothing, but 0.97 wins.
        if ((part.kind->Stretches() || id == first) && distance < least - Tolerance) {
            nearest = &part;
            least = distance;
        }
    }
    return nearest;
}

float Plan::GroundLevel(float x, float z) const {
    float level = 0;
    for (const Part& part : parts) {
        // Taking the part's own top as the height makes the test below depend on x and z alone.
        // The highest fixed part over the spot wins, and the level does not drop below 0.
        const Vec3 point(x, part.box.max.y, z);
        if (part.kind->fixed && part.box.Nearest(point) == point) {
            level = std::max(level, point.y);
        }
    }
    return level;
}

}  // namespace pelto::maker
