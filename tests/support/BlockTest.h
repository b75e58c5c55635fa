#pragma once

#include "castle/blocks/CastleBlock.h"
#include "core/events/EventManager.h"
#include "tests/support/ShootingRangeTest.h"

namespace pelto {

/// The range after the first shot, when things can break. It keeps count of kills and score.
class BlockTest : public ShootingRangeTest {
protected:
    BlockTest();

    /// Any template of "Blocks", in its own material. `size` is its scale, or a composite's divisions.
    CastleBlock& Place(std::string_view name, const Vec3& center, const Vec3& size = Vec3(1));
    /// Every active block that is not part of it as built.
    static std::vector<CastleBlock*> Rubble();

    static bool IsGone(const Ref<CastleBlock>& block) { return !block || block->HasBeenDestroyed(); }

    int _kills = 0;
    int _score = 0;

private:
    class Listener;
};

}  // namespace pelto
