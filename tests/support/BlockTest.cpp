/*
 * Connects a test to the events of the game and gives it blocks to break. The constructor puts a
 * Listener into the scene, which adds kills and score to the test's counters as events arrive;
 * Place then supplies blocks, and Rubble finds those that were not there as built.
 */
#include "tests/support/BlockTest.h"

#include "castle/blocks/BlockPrototype.h"
#include "castle/blocks/CompositeBlock.h"
#include "core/Engine.h"

namespace pelto {

class BlockTest::Listener final : public Component {
public:
    void ListenFor(BlockTest& test) {
        // Set before registering, as the handlers follow this pointer without a check.
        _test = &test;
        _events.addListener<Events::UnitKilled>(this, &Listener::OnUnitKilled);
        _events.addListener<Events::ScoreReceived>(this, &Listener::OnScoreReceived);
    }

private:
    void OnUnitKilled() { ++_test->_kills; }
    void OnScoreReceived(int score) { _test->_score += score; }

    BlockTest* _test = nullptr;
    EventManager _events;
};

BlockTest::BlockTest() {
    Engine::shotsBeenMade = true;
    Scene::Create("Listener").Add<Listener>().ListenFor(*this);
}

CastleBlock& BlockTest::Place(std::string_view name, const Vec3& center, const Vec3& size) {
    SceneObject& object = *Scene::Instantiate(Template::Named(name), center, Quat(), _castle);
    object.SetLocalScale(size);
    if (auto* composite = object.Get<CompositeBlock>()) {
        // Written before HardReset and Init, so that both run with the new divisions. A template
        // with a CompositeBlock must have a BlockPrototype too.
        object.Get<BlockPrototype>()->divisions = size;
        composite->HardReset();
    }
    CastleBlock& block = *object.Get<CastleBlock>();
    block.Init();
    return block;
}

std::vector<CastleBlock*> BlockTest::Rubble() {
    std::vector<CastleBlock*> blocks = Scene::FindAll<CastleBlock>();
    std::erase_if(blocks, [](const CastleBlock* block) { return block->initialBrick; });
    return blocks;
}

}  // namespace pelto
