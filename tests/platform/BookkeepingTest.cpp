/*
 * Checks that damaged bookkeeping in entity slots, the scene graph and the physics world ends in a
 * fatal assertion that names the broken condition. Each case is a row of a table and runs as a
 * death test, in a child process, so the damage one case does is never seen by the next. The
 * damage is forged by overwriting slot generations, retiring objects out of turn or repeating a
 * call that may be made once. All but the first test is compiled only where PELTO_ASSERTIONS is
 * defined.
 */
#include <limits>

#include "platform/base/Assert.h"
#include "platform/base/Resettable.h"
#include "platform/physics/bullet/Actor.h"
#include "platform/physics/bullet/PhysicsWorld.h"
#include "platform/physics/simulation/Simulation.h"
#include "tests/platform/physics/PhysicsTest.h"

namespace pelto {
namespace {

// The sanitized build is where faults are hunted: its checks must not quietly fall away.
TEST(AssertTest, ChecksRunWhereTheyAreOnAndCostNothingElsewhere) {
#ifdef __SANITIZE_ADDRESS__
    EXPECT_TRUE(Log::AssertionsOn);
#endif
    int evaluated = 0;
    // The condition changes a variable on purpose, to show whether it was evaluated at all. With
    // assertions off the count stays 0, so no needed work may stand inside an assertion.
    PELTO_ASSERT(++evaluated == 1);
    EXPECT_EQ(evaluated, Log::AssertionsOn ? 1 : 0);
}

#ifdef PELTO_ASSERTIONS

struct Breakage {
    const char* name;
    std::function<void()> act;
    // A regular expression looked for in what the dying process prints, so a fragment of the
    // condition is enough.
    const char* message;
};

void ExpectEachDies(const std::vector<Breakage>& breakages) {
    for (const Breakage& breakage : breakages) {
        // All cases share the one EXPECT_DEATH below, so its line alone would not tell which of
        // them failed.
        SCOPED_TRACE(breakage.name);
        EXPECT_DEATH(breakage.act(), breakage.message);
    }
}

TEST(AssertTest, FailureNamesTheConditionAndWhereItIs) {
    // The plus sign and the brackets are escaped because this is a pattern; the line number is
    // left open so that moving the test does not break it.
    EXPECT_DEATH(PELTO_ASSERT(1 + 1 == 3), R"(fatal: assertion failed: 1 \+ 1 == 3 \(.*BookkeepingTest\.cpp:[0-9]+\))");
}

/// Can give up its slot as the scene graph does, while it goes on living.
struct Retiring final : Entity {
    using Entity::Retire;
};

/// As though the slot's generation had been overwritten.
void SetGeneration(EntityId id, std::uint32_t generation) {
    EntityId::generations[id.slot] = generation;
}

TEST(RefSlotTest, BrokenSlotBookkeepingAborts) {
    ExpectEachDies({
        {"slot freed twice",
         [] {
             Retiring entity;
             entity.Retire();
             // Puts the entity's own generation back, so that slot and id agree again when the
             // second Retire comes.
             SetGeneration(entity.Id(), entity.Id().generation);
             entity.Retire();
         },
         "live"},
        {"generation wraps round",
         [] {
             // The temporary entity dies at the end of this statement and leaves the id of a free
             // slot. At 4294967295 one more step would bring the generation to 0, and ids from
             // long ago could match again.
             const EntityId slot = std::make_unique<Entity>()->Id();
             SetGeneration(slot, std::numeric_limits<std::uint32_t>::max());
             const Entity last;
         },
         "generation"},
    });
}

class BookkeepingTest : public PhysicsTest {
protected:
    /// Makes the object read as freed, as it would if it had been buried while still listed.
    static void Free(const Entity& entity) { SetGeneration(entity.Id(), entity.Id().generation + 1); }

    // Throws unless the body is in the world, so it must be called before the body is removed.
    static Actor& ActorOf(const RigidBody& body) {
        const btCollisionObjectArray& objects = Simulation::Instance().World().Engine().getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i) {
            if (&Actor::Of(*objects[i]).Component() == &body) {
                return Actor::Of(*objects[i]);
            }
        }
        throw std::logic_error("the body is not in the world");
    }
};

/// Gives up its slot while its object still lists it.
struct Vanishing final : Component {
    void Vanish() { Retire(); }
};

TEST_F(BookkeepingTest, BrokenSceneGraphAborts) {
    SceneObject& parent = Build(R"({"children": [{"name": "Child"}]})");
    SceneObject& child = *parent.At("Child");
    ExpectEachDies({
        {"walk meets a freed child",
         [&] {
             Free(child);
             parent.SetActive(false);
         },
         "IsAlive"},
        {"list meets a freed child",
         [&] {
             Free(child);
             parent.Subtree(Search::All);
         },
         "IsAlive"},
        {"component buried twice",
         [&] {
             // The component has given up its slot but is still on the child's list, where the
             // parent's destruction comes upon it.
             child.Add<Vanishing>().Vanish();
             parent.DestroyImmediate();
         },
         "component.IsAlive"},
        {"object its parent does not list",
         [&] {
             // Once the reset hooks have run the parent is no longer listed, so its destruction
             // finds no entry where exactly one is due.
             ResetHook::RunAll();
             parent.DestroyImmediate();
         },
         "listed == 1"},
    });
}

TEST_F(BookkeepingTest, BrokenBodyBookkeepingAborts) {
    RigidBody& body = Block({0, 5, 0});
    Run(0.1f);
    PhysicsWorld& world = Simulation::Instance().World();
    Collider& collider = *body.Object().Get<Collider>();
    ColliderIndex& colliders = Simulation::Instance().Colliders();
    ExpectEachDies({
        {"body added twice", [&] { world.Add(ActorOf(body), {}, {}); }, "isInWorld"},
        {"body removed twice",
         [&] {
             // Looked up once and kept, since a second lookup after the first Remove would throw
             // instead of reaching the assertion.
             Actor& actor = ActorOf(body);
             world.Remove(actor);
             world.Remove(actor);
         },
         "listed == 1"},
        {"collider indexed twice", [&] { colliders.Add(collider); }, "_indexSlot < 0"},
        {"collider dropped twice",
         [&] {
             // A collider's slot is negative while it is not indexed: Add insists on that and
             // Remove on the opposite.
             colliders.Remove(collider);
             colliders.Remove(collider);
         },
         "slot >= 0"},
    });
}

#endif

}  // namespace
}  // namespace pelto
