#pragma once

#include "castle/blocks/CastleBlock.h"

namespace pelto {

/// A defender. His end raises `UnitKilled` once and leaves a tombstone, which crumbles a few seconds later.
class Character : public CastleBlock {
public:
    void Init(bool skipSettleStep = false) override;
    void DestroyBlock() override;

    void CreateRip();

private:
    bool _killed = false;
};

}  // namespace pelto
