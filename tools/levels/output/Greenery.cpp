#include "tools/levels/output/Greenery.h"

#include "platform/base/Random.h"
#include "tools/levels/plan/Plan.h"

namespace pelto::maker {

namespace {

struct Flora {
    const char* tall;
    const char* low;
};

/// In the order of `LevelBGType`, whose nights share their day's.
constexpr Flora Floras[] = {{"DecorOak", "DecorTuft"},      {"DecorCactus", "DecorTuft"},  {"DecorPine", "DecorTuft"},
                            {"DecorDeadTree", "DecorTuft"}, {"DecorWillow", "DecorReeds"}, {"DecorPine", "DecorTuft"},
                            {"DecorPalm", "DecorReeds"}};

/// From the castle's left edge. Anything on its right would widen the camera's range.
constexpr Vec3 TallSpots[] = {{-3, 0, 15}, {-19, 0, 17}};
constexpr Vec3 LowSpots[] = {{-2.5f, 0, 6}, {-14, 0, 4}};
constexpr Vec3 FestiveSpot{-6, 0, -5};
constexpr float Scatter = 1.5f;

}  // namespace

void PlantGreenery(Plan& plan, LevelBGType bg) {
    float left = 0;
    for (const Part& part : plan.parts) {
        left = std::min(left, part.box.min.x);
    }
    // Seeded by the castle, so that castles differ and a build repeats.
    RandomStream dice(static_cast<std::uint64_t>(plan.NextId()));
    const auto plant = [&](const char* name, Vec3 spot) {
        BGDecorJsonData& decor = plan.decorations.emplace_back();
        decor.prefabName = name;
        decor.animate_skew = true;
        spot.x += left + dice.Range(-Scatter, Scatter);
        decor.transform = {spot, Quat(), Vec3(dice.Range(0.75f, 1.0f))};
    };
    const Flora& flora = Floras[static_cast<int>(bg) / 2];
    for (const Vec3& spot : TallSpots) {
        plant(flora.tall, spot);
    }
    for (const Vec3& spot : LowSpots) {
        plant(flora.low, spot);
    }
    plant("DecorFestiveTree", FestiveSpot);
}

}  // namespace pelto::maker
