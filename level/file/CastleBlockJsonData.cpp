/*
 * Pairs the fields of castle block records, and of the component settings inside them, with their
 * keys in the level file. A whole record is described from the base outwards: placement and
 * prototype first, then the castle block's settings, then the optional components. The keys are
 * the file format, so renaming one cuts it off from levels already stored.
 */
#include "level/file/CastleBlockJsonData.h"

namespace pelto {

void CastleBlockComJsonData::Describe(Fields& fields) {
    fields("fireEmissionSize", fireEmissionSize);
    fields("deadlyForCharacter", deadlyForCharacter);
    fields("nonflammable", nonflammable);
    fields("unbreakable", unbreakable);
    fields("skipFromBuildUp", skipFromBuildUp);
    fields("loadBearing", loadBearing);
    fields("durabilityMultiplier", durabilityMultiplier);
    fields("massMultiplier", massMultiplier);
    fields("dontPurify", dontPurify);
    // Stored as numbers, so reordering either enum would change the blocks of existing levels.
    fields("material", material);
    fields("tone", tone);
    fields("use_dark_interior", use_dark_interior);
}

void CompositeBlockComJsonData::Describe(Fields& fields) {
    fields("tileTypes", tileTypes);
    fields("usePillarBases", usePillarBases);
    fields("bottomPillarBase", bottomPillarBase);
    fields("topPillarBase", topPillarBase);
    fields("bottomScaleDeviation", bottomScaleDeviation);
    fields("topScaleDeviation", topScaleDeviation);
    fields("maxAdjacentDeviation", maxAdjacentDeviation);
    fields("baseHeightScale", baseHeightScale);
    fields("buildType", buildType);
    fields("randomRotation", randomRotation);
    // Also decides whether the record counts at all: at {0, 0} IsEmpty is true, whatever the other
    // fields hold.
    fields("scaleDeviation", scaleDeviation);
    fields("randomTone", randomTone);
    fields("overrideInitialBrickSetting", overrideInitialBrickSetting);
    fields("brickScaleMultiplier", brickScaleMultiplier);
}

void LightComJsonData::Describe(Fields& fields) {
    fields("intensity", intensity);
    fields("range", range);
}

void FlagJsonData::Describe(Fields& fields) {
    fields("checkDestroyDistance", checkDestroyDistance);
    fields("destroyDistance", destroyDistance);
    fields("minY", minY);
    fields("externalAcceleration", externalAcceleration);
    fields("tubulence", tubulence);
}

void BalloonGravityJsonData::Describe(Fields& fields) {
    fields("force", force);
}

void CastleBlockJsonData::Describe(Fields& fields) {
    BlockJsonData::Describe(fields);
    fields("castleBlock", castleBlock);
    // Component settings are lists so that a block can go without: an empty one means no such
    // settings.
    fields("compositeBlocks", compositeBlocks);
    fields("torch", torch);
    fields("flag", flag);
    fields("balloon", balloon);
    fields("ammo_box_types", ammo_box_types);
}

}  // namespace pelto
