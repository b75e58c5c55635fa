/*
 * Reads the packaged layer rules and switches off collision for each pair of layers they name.
 */
#include "core/CollisionMatrix.h"

#include "platform/physics/Physics.h"

namespace pelto {
namespace {

constexpr std::string_view MatrixPath = "Data/CollisionMatrix";

void Ignore(const CollisionMatrix::Rule& rule) {
    for (int first = 0; first < Layers::Count; ++first) {
        for (int second = 0; second < Layers::Count; ++second) {
            if (rule.these.Has(first) && rule.those.Has(second)) {
                Physics::SetLayersCollide(first, second, false);
            }
        }
    }
}

}  // namespace

void CollisionMatrix::ApplyPackaged() {
    CollisionMatrix matrix;
    // A failed read is only logged, and whatever fields were filled are still applied.
    if (!ReadRecord(Resources::ReadText(MatrixPath).value_or(""), matrix).IsClean()) {
        Log::Error("The collision matrix is missing or damaged");
    }
    // Written as one more rule, these layers against all, so they pass through their own kind too.
    Ignore({matrix.collideWithNothing, LayerMask::All()});
    std::ranges::for_each(matrix.ignore, Ignore);
    Physics::SetCosmeticLayers(matrix.cosmetic);
}

}  // namespace pelto
