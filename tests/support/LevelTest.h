#pragma once

#include <string>

#include "level/sublevels/Sublevel.h"
#include "tests/support/SceneTest.h"
#include "tools/script/CastleStage.h"

namespace pelto {

namespace maker {
class Catalogue;
}

/// For tests that need a castle but no battle. Castles are written as for the level maker (tools/levels/README.md).
class LevelTest : public SceneTest {
protected:
    static const maker::Catalogue& Templates();
    /// The level file for a whole ".castle" text. An error in that fails the test.
    static std::string MakeLevel(const std::string& source);
    /// Stands up one castle of these lines, which must hold a defender, and waits until it can be broken.
    static Sublevel& RaiseCastle(const std::string& lines);
    /// The first block made from that template; the test dies without one.
    static CastleBlock& BlockNamed(std::string_view templateName);
};

}  // namespace pelto
