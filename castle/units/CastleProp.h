#pragma once

#include "castle/blocks/CastleBlock.h"

namespace pelto {

/// A sheep, chest or bale. It keeps its template's mass and hit points, and goes in a puff or a shower of coins.
class CastleProp final : public CastleBlock {
public:
    void DestroyBlock() override;

    void ShowEffect();
};

}  // namespace pelto
