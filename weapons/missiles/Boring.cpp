#include "weapons/missiles/Boring.h"

#include "castle/blocks/CastleBlock.h"
#include "castle/blocks/HealthPoints.h"

namespace pelto {

namespace Boring {
namespace {

constexpr float StoneHardness = 1.5f;
constexpr float MetalHardness = 10;
constexpr float BoreImpulse = 1200;

}  // namespace

float Hardness(const CastleBlock& block) {
    const BlockMaterial material = block.info->material;
    return material == BlockMaterial::Metal ? MetalHardness : material == BlockMaterial::Stone ? StoneHardness : 1;
}

float Bore(CastleBlock& block, const Vec3& drillPosition, const Vec3& drillVelocity, float share) {
    // A lit bomb has hit points below zero, which would heal the drill.
    const float hp = block.HP() ? std::max(block.HP()->hp, 0.0f) : 0;
    block.lastContactInfo.Set(drillPosition - Axis::Up, drillVelocity, BoreImpulse);
    block.ScoreDamage(hp, block.Position());
    block.TakeDamage(hp * share);
    return hp * Hardness(block);
}

}  // namespace Boring

}  // namespace pelto
