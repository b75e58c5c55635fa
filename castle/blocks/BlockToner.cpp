/*
 * Reads a block's tone from the shared material on its renderer, and sets it by swapping that
 * material for one of the two in the block's info.
 */
#include "castle/blocks/BlockToner.h"

#include "castle/blocks/CastleBlock.h"
#include "platform/base/Random.h"
#include "platform/render/MeshRenderer.h"

namespace pelto::BlockToner {
namespace {

MeshRenderer* TonedRenderer(const CastleBlock* block) {
    return block && block->info ? block->Get<MeshRenderer>() : nullptr;
}

}  // namespace

BlockTone GetTone(const CastleBlock* block) {
    const MeshRenderer* renderer = TonedRenderer(block);
    // The middle test keeps an empty material from matching an empty tone2Material; such a block
    // reads as Tone1.
    const bool second =
        renderer && renderer->SharedMaterial() && renderer->SharedMaterial() == block->info->tone2Material;
    return second ? BlockTone::Tone2 : BlockTone::Tone1;
}

void SetTone(CastleBlock* block, BlockTone tone) {
    MeshRenderer* renderer = TonedRenderer(block);
    if (!renderer || (tone != BlockTone::Tone1 && tone != BlockTone::Tone2)) {
        return;
    }
    // A tone that has no material leaves the present one in place.
    if (const auto& material = tone == BlockTone::Tone1 ? block->info->tone1Material : block->info->tone2Material) {
        renderer->SetSharedMaterial(material);
    }
}

void SetRandomTone(CastleBlock* block) {
    SetTone(block, CosmeticRandom::Chance(0.5f) ? BlockTone::Tone1 : BlockTone::Tone2);
}

}  // namespace pelto::BlockToner
