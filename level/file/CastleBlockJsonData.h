#pragma once

#include <string>
#include <vector>

#include "core/data/CardType.h"
#include "core/utils/MinMax.h"
#include "level/blocks/BlockMaterial.h"
#include "level/blocks/BlockTone.h"
#include "level/file/SimpleBlockJsonData.h"

namespace pelto {

class CastleBlock;
class CompositeBlock;
class Flag;

/// The settings of a `CastleBlock`. The loader, not this record, applies `material` and `tone`.
struct CastleBlockComJsonData {
    Vec3 fireEmissionSize;
    bool deadlyForCharacter = false;
    bool nonflammable = false;
    bool unbreakable = false;
    bool skipFromBuildUp = false;
    bool loadBearing = false;
    float durabilityMultiplier = 1;
    float massMultiplier = 1;
    bool dontPurify = false;
    BlockMaterial material = BlockMaterial::Wood;
    BlockTone tone = BlockTone::Tone1;
    bool use_dark_interior = false;

    void Describe(Fields& fields);
    void Deserialize(CastleBlock& block) const;
};

/// The settings of a `CompositeBlock`.
struct CompositeBlockComJsonData {
    /// Numbered as `CompositeBlock::BuildType` is.
    enum class BuildType { Horizontal, Vertical };

    std::vector<std::string> tileTypes;
    bool usePillarBases = false;
    std::string bottomPillarBase;
    std::string topPillarBase;
    MinMax bottomScaleDeviation{0, 0};
    MinMax topScaleDeviation{0, 0};
    float maxAdjacentDeviation = 0;
    float baseHeightScale = 0;  ///< Zero reads as 1.
    BuildType buildType = BuildType::Horizontal;
    Vec3 randomRotation;
    MinMax scaleDeviation{0, 0};
    bool randomTone = false;
    bool overrideInitialBrickSetting = false;
    Vec3 brickScaleMultiplier{1};

    void Describe(Fields& fields);
    /// A record without a `scaleDeviation` leaves the template's settings alone.
    bool IsEmpty() const { return scaleDeviation.IsZero(); }
    void Deserialize(CompositeBlock& composite) const;
};

constexpr std::string_view EnumNames(CompositeBlockComJsonData::BuildType) {
    return "Horizontal Vertical";
}

struct LightComJsonData {
    float intensity = 0;
    float range = 0;

    void Describe(Fields& fields);
    void Deserialize(CastleBlock& block) const;
};

struct FlagJsonData {
    bool checkDestroyDistance = false;
    float destroyDistance = 0;
    float minY = 0;
    Vec3 externalAcceleration;  ///< The wind on its cloth.
    float tubulence = 5;        ///< Only part of the format, spelling and all.

    void Describe(Fields& fields);
    void Deserialize(Flag& flag) const;
};

struct BalloonGravityJsonData {
    float force = 95;

    void Describe(Fields& fields);
    void Deserialize(CastleBlock& block) const;
};

/// A block, prop or defender. Of each list of component settings only the first entry is used.
struct CastleBlockJsonData : BlockJsonData {
    CastleBlockComJsonData castleBlock;
    std::vector<CompositeBlockComJsonData> compositeBlocks;
    std::vector<LightComJsonData> torch;
    std::vector<FlagJsonData> flag;
    std::vector<BalloonGravityJsonData> balloon;
    std::vector<CardType> ammo_box_types;

    void Describe(Fields& fields);
    void Deserialize(SceneObject& object) const;
};

}  // namespace pelto
