#pragma once

#include "castle/blocks/CastleBlock.h"

namespace pelto {

/// A block that leaves no pieces; the usual kind of a chunk. A small one starts to clear itself away at once.
class FragileBlock final : public CastleBlock {
public:
    void Init(bool skipSettleStep = false) override;
};

}  // namespace pelto
