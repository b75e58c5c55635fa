/*
 * Expands the placement of one part into the places of all its copies. Repeats, ring, scatter and
 * mirror are applied in that order, each multiplying what the steps before it produced, so a
 * repeat of 3, a ring of 4 and one mirror letter give 24 places. Multiply does the counting, and a
 * small function for each step makes the single copy.
 */
#include "platform/render/mesh/MeshCopies.h"

#include "platform/base/Random.h"

namespace pelto {

template <>
struct FieldTraits<MeshCopies::Repeats> {
    using List = std::vector<MeshCopies::Repeat>;

    static void Read(List& list, const Json& json, ReadContext& context) {
        // A lone object is wrapped into a list of one. Reading into the plain vector type keeps
        // FromJson from coming back to this specialization.
        FromJson(json.IsArray() ? json : Json(Json::Array{json}), list, context);
    }
    static Json Write(const List& list) { return ToJson(list); }
};

namespace {

/// Replaces each place by `count` copies of it, which `copy(place, index)` makes.
template <class Copier>
void Multiply(std::vector<Mat4>& places, int count, const Copier& copy) {
    std::vector<Mat4> copies;
    for (const Mat4& place : places) {
        // Stops at one more than `Most`, so a huge count costs little and the caller can still
        // tell that the limit was passed. A count of 0 or less leaves no places.
        for (int index = 0; index < count && copies.size() <= MeshCopies::Most; ++index) {
            copies.push_back(copy(place, static_cast<float>(index)));
        }
    }
    places = std::move(copies);
}

/// Turns and scales a place where it stands, and then moves it.
Mat4 Nudged(Mat4 place, const Vec3& offset, const Vec3& turn, float scale) {
    const Vec3 position = place[3];
    // Taken out so that the turn and scale act about the part's own origin and do not swing it
    // around.
    place[3] = {0, 0, 0, 1};
    return Compose(position + offset, FromEuler(turn), Vec3(scale)) * place;
}

Vec3 AxisNamed(char letter) {
    // Another letter gives a zero vector, which means no turn in a ring and a plain duplicate in a
    // mirror.
    return {letter == 'x', letter == 'y', letter == 'z'};
}

Vec3 Within(RandomStream& random, const Vec3& limit) {
    // Braces fix the order of the draws as x, y, z, so a seed gives the same result with every
    // compiler.
    return limit * Vec3{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
}

}  // namespace

void MeshCopies::Repeat::Describe(Fields& fields) {
    fields("count", count);
    fields("step", step);
    fields("turn", turn);
}

void MeshCopies::Ring::Describe(Fields& fields) {
    fields("count", count);
    fields("axis", axis);
    fields("arc", arc);
}

void MeshCopies::Scatter::Describe(Fields& fields) {
    fields("count", count);
    fields("area", area);
    fields("seed", seed);
    fields("scale", scale);
    fields("turn", turn);
}

void MeshCopies::Describe(Fields& fields) {
    fields("repeat", _repeats);
    fields("ring", _ring);
    fields("scatter", _scatter);
    fields("mirror", _mirror);
}

std::vector<Mat4> MeshCopies::Expand(const Mat4& placement) const {
    std::vector places{placement};
    for (const Repeat& repeat : _repeats) {
        Multiply(places, repeat.count, [&](const Mat4& place, float index) {
            return Nudged(place, repeat.step * index, repeat.turn * index, 1);
        });
    }
    if (_ring) {
        // A full circle has a gap after its last copy; part of one has a copy at each end.
        const int gaps = std::max(1, std::abs(_ring->arc) >= 360 ? _ring->count : _ring->count - 1);
        // Four copies over 360 degrees stand 90 apart; so do three over 180, which has only 2
        // gaps. The turn is about the parent's origin, so the radius of the ring comes from the
        // placement.
        const Vec3 step = AxisNamed(_ring->axis[0]) * _ring->arc / static_cast<float>(gaps);
        Multiply(places, _ring->count,
                 [&](const Mat4& place, float index) { return glm::mat4_cast(FromEuler(step * index)) * place; });
    }
    if (_scatter) {
        RandomStream random(_scatter->seed);
        Multiply(places, _scatter->count, [&](const Mat4& place, float) {
            const Vec3 offset = Within(random, _scatter->area / 2.0f);
            const Vec3 turn = Within(random, _scatter->turn);
            return Nudged(place, offset, turn, random.Range(_scatter->scale.min, _scatter->scale.max));
        });
    }
    for (const char letter : _mirror) {
        Multiply(places, 2, [&](const Mat4& place, float index) {
            // Index 0 keeps the place, and index 1 scales the named axis by -1. Two letters
            // therefore give four copies.
            return Compose({}, {}, 1.0f - 2 * index * AxisNamed(letter)) * place;
        });
    }
    return places;
}

}  // namespace pelto
