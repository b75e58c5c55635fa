/*
 * Decides whether a level record is fit to build, and answers with the first thing wrong with it,
 * or with empty text when it is sound. Each Problem overload lists its conditions as Checks, and
 * FirstProblem picks the earliest that fails. Smaller checks on pose, settings, tiles and joints
 * return text in the same form, and Passes turns that text back into a Check so that they can be
 * nested. The ranges are written so that NaN falls outside them.
 */
#include "level/loading/RecordChecks.h"

#include "castle/blocks/CompositeBlock.h"

namespace pelto {

namespace {

constexpr float SmallestSize = 0.01f;  ///< World units.
constexpr float LargestSize = 500;
constexpr float FarthestPlace = 10'000;
constexpr float MostTiles = 400;  ///< In one composite.
// Above zero, so that a mass or durability multiplier of zero is refused.
constexpr float SmallestFactor = 1e-4f;
constexpr float LargestFactor = 1e4f;
// Also the ceiling for durability multipliers and for a bomb's damage.
constexpr float LargestForce = 1e7f;
constexpr float LongestFuse = 60;  ///< Seconds.

// The text is only viewed, not owned, so it must outlive the check; the string literals used here
// do.
struct Check {
    bool holds;
    std::string_view problem;
};

// The whole list is evaluated before the search starts. A condition therefore cannot rely on an
// earlier one having held, and must guard itself, as the tests for an empty balloon or flag list
// do before calling front().
std::string_view FirstProblem(std::initializer_list<Check> checks) {
    const auto failed = std::ranges::find(checks, false, &Check::holds);
    return failed == checks.end() ? std::string_view() : failed->problem;
}

Check Passes(std::string_view problem) {
    return {problem.empty(), problem};
}

/// Written so that NaN fails.
bool Within(float value, float min, float max) {
    return value >= min && value <= max;
}

bool Within(const Vec3& value, float min, float max) {
    return Within(value.x, min, max) && Within(value.y, min, max) && Within(value.z, min, max);
}

/// A negative scale mirrors the object, as an editor makes it; only its size matters.
bool SizeWithin(const Vec3& scale, float min, float max) {
    return Within(glm::abs(scale), min, max);
}

bool Within(const MinMax& range, float min, float max) {
    return Within(range.min, min, max) && Within(range.max, min, max);
}

/// Of something that has no shape, so that its scale may be zero.
std::string_view PoseProblem(const TransformJsonData& pose) {
    return FirstProblem({{!pose._garbled, "its transform cannot be read"},
                         {Within(pose.position, -FarthestPlace, FarthestPlace), "its position is outside the world"},
                         {SizeWithin(pose.localScale, 0, LargestSize), "its localScale is huge or not a number"}});
}

std::string_view SettingsProblem(const CastleBlockComJsonData& block) {
    return FirstProblem({{Within(block.massMultiplier, SmallestFactor, LargestFactor),
                          "its massMultiplier is not a sensible positive number"},
                         {Within(block.durabilityMultiplier, SmallestFactor, LargestForce),
                          "its durabilityMultiplier is not a sensible positive number"},
                         {Within(block.fireEmissionSize, -LargestSize, LargestSize), "its fireEmissionSize is huge"}});
}

std::string_view TilesProblem(const CompositeBlockComJsonData& tiles) {
    // A scale near zero in length means that none was set, and passes. (0,0,0) is accepted, but
    // (1,0,1) has a length of about 1.41 and fails, because its y is below 0.01.
    const bool unsetScale = Length(tiles.brickScaleMultiplier) < SmallestSize;
    const bool sound = (unsetScale || Within(tiles.brickScaleMultiplier, SmallestSize, LargestSize)) &&
                       Within(tiles.baseHeightScale, -SmallestSize, LargestSize) &&
                       Within(tiles.scaleDeviation, 0, LargestSize) &&
                       Within(tiles.topScaleDeviation, 0, LargestSize) &&
                       Within(tiles.bottomScaleDeviation, 0, LargestSize) && IsFinite(tiles.randomRotation);
    return tiles.IsEmpty() || sound ? "" : "the scales of its tiles are negative or huge";
}

// Replaces the simple block's check for composites, so a localScale of zero is allowed here and
// the divisions must be sound instead. Only x times z counts towards the tile limit: 20 by 20
// makes 400 and passes, 25 by 20 makes 500 and fails.
std::string_view CompositeProblem(const CastleBlockJsonData& record) {
    const Vec3& divisions = record.blockPrototype.divisions;
    return FirstProblem({Passes(PoseProblem(record.transform)),
                         {Within(divisions, SmallestSize, LargestSize) && divisions.x * divisions.z <= MostTiles,
                          "its divisions are zero, negative or huge"},
                         Passes(record.compositeBlocks.empty() ? "" : TilesProblem(record.compositeBlocks.front()))});
}

std::string_view JointProblem(const JointActorJsonData& actor) {
    // Zero is allowed, unlike the multipliers of a block.
    return Within(actor.radiusMultiplier, 0, LargestSize) ? "" : "its radiusMultiplier is negative or huge";
}

}  // namespace

std::string_view RecordChecks::Problem(const SimpleBlockJsonData& record, const SceneObject&) {
    // PoseProblem comes first and lets small scales through, so the second check only ever reports
    // those: 600 is called huge, 0.005 is called zero, and -1 passes as a mirrored object.
    return FirstProblem(
        {Passes(PoseProblem(record.transform)),
         {SizeWithin(record.transform.localScale, SmallestSize, LargestSize), "its localScale is zero"}});
}

std::string_view RecordChecks::Problem(const CastleBlockJsonData& record, const SceneObject& original) {
    // The base type selects the overload for simple blocks; passing the record itself would call
    // this same function again without end.
    const SimpleBlockJsonData& placement = record;
    return FirstProblem(
        {Passes(original.Get<CompositeBlock>() ? CompositeProblem(record) : Problem(placement, original)),
         Passes(SettingsProblem(record.castleBlock)),
         {record.balloon.empty() || Within(record.balloon.front().force, -LargestForce, LargestForce),
          "its balloon's force is huge"},
         {record.flag.empty() || Within(record.flag.front().externalAcceleration, -LargestFactor, LargestFactor),
          "the wind on its flag is huge"}});
}

std::string_view RecordChecks::Problem(const BombBlockJsonData& record, const SceneObject& original) {
    // As for castle blocks, the base reference picks the simple overload and avoids endless
    // recursion.
    const SimpleBlockJsonData& placement = record;
    const BombBoxJsonData& bomb = record.bombBlock;
    const bool soundBlast =
        Within(bomb.explosionRadius, 0, LargestSize) && Within(bomb.explosionForce, 0, LargestForce) &&
        Within(bomb.epicenterDamage, 0, LargestForce) && Within(bomb.cameraShakeStrength, -LargestSize, LargestSize);
    // The fuse is limited only from above, so a negative delay passes, while NaN fails the
    // comparison.
    return FirstProblem({Passes(Problem(placement, original)),
                         Passes(SettingsProblem(bomb)),
                         {soundBlast, "its explosion is negative or huge"},
                         {bomb.explosionDelay <= LongestFuse, "its explosionDelay is huge"}});
}

std::string_view RecordChecks::Problem(const FixedJointJsonData& record, const SceneObject&) {
    const FixedJointActorJsonData& actor = record.jointActor;
    // The speed may be negative, to drive the joint the other way; the force may not.
    const bool soundMotor =
        Within(actor.motorForce, 0, LargestForce) && Within(actor.motorTargetVelocity, -LargestFactor, LargestFactor);
    return FirstProblem({Passes(PoseProblem(record.transform)),
                         Passes(JointProblem(actor)),
                         {Within(actor.axis, -LargestFactor, LargestFactor), "its axis is huge"},
                         {soundMotor, "its motor's force or speed is out of range"}});
}

std::string_view RecordChecks::Problem(const RopeJointJsonData& record, const SceneObject&) {
    // The rope and both its ends have poses of their own, and one bad pose is enough to refuse the
    // whole rope.
    return FirstProblem({Passes(PoseProblem(record.transform)), Passes(PoseProblem(record.end1Transform)),
                         Passes(PoseProblem(record.end2Transform)), Passes(JointProblem(record.jointActor))});
}

}  // namespace pelto
