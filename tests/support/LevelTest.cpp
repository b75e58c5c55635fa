/*
 * Compiles castle text into a level record and stands the result up in the scene, where blocks can
 * then be looked up by template name. The template catalogue is read at first use and kept for the
 * rest of the process.
 */
#include "tests/support/LevelTest.h"

#include "castle/blocks/CastleBlock.h"
#include "core/Engine.h"
#include "tools/levels/output/LevelCompiler.h"

namespace pelto {

const maker::Catalogue& LevelTest::Templates() {
    static const maker::Catalogue catalogue(Resources::ReadFile(TestFile("../tools/levels/templates.txt")).value());
    return catalogue;
}

std::string LevelTest::MakeLevel(const std::string& source) {
    const maker::CompiledLevel level = maker::CompileLevel("Test", source, Templates());
    for (const maker::SourceError& error : level.errors) {
        ADD_FAILURE() << "line " << error.line << ": " << error.what();
    }
    return WriteRecord(level.info);
}

Sublevel& LevelTest::RaiseCastle(const std::string& lines) {
    const std::string source =
        "ammo Stone 9\ngoal defenders required\ncastle cooldown=0.2" + ReplaceAll("\n" + lines, "\n", "\n ");
    const Ref<Sublevel> castle = CastleStage::ShowText(MakeLevel(source), 0, CastleStage::Rise::AtOnce);
    RunUntil([] { return !Engine::stabilizing; });
    Engine::shotsBeenMade = true;
    return *castle;
}

CastleBlock& LevelTest::BlockNamed(std::string_view templateName) {
    const Ref<SceneObject> object = Scene::FindObject(templateName);
    return *Ref(object->Get<CastleBlock>());
}

}  // namespace pelto
