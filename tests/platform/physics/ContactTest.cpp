/*
 * Checks what the physics reports to components when bodies touch: impulses, which part was hit,
 * triggers and layer rules. A probe on an object records its contacts and trigger entries while
 * the simulation runs, and the tests then compare those records with the motion of the bodies.
 * Several tests switch gravity off so that the collision alone changes a velocity. Pairs that
 * share a world are set apart so that they cannot disturb one another.
 */
#include "core/Consts.h"
#include "tests/platform/physics/PhysicsTest.h"

namespace pelto {
namespace {

using ContactTest = PhysicsTest;

TEST_F(ContactTest, ImpulseIsMassTimesChangeOfVelocityOnBothSides) {
    Physics::SetGravity({});
    float y = 0;
    // The slow and fast throws must obey the same law, though the fastest covers the 1.8 units
    // from its centre to the block's near face in about 0.026 seconds.
    for (const Vec3& velocity : {Vec3(3, 0, 0), Vec3(10, 0, 0), Vec3(37, 0, 9), Vec3(70, 0, 0)}) {
        y += 100;
        RigidBody& ball = Ball({-2.3f, y, 0}, velocity, 7);
        RigidBody& block = Block({0, y, 0}, {1, 4, 4});
        const auto& ballProbe = ball.Object().Add<PhysicsProbe>();
        const auto& blockProbe = block.Object().Add<PhysicsProbe>();

        ASSERT_TRUE(RunUntil([&] { return !ballProbe.contacts.empty(); }, 2));

        const Contact& contact = ballProbe.contacts.front();
        // The run stops as soon as a contact is recorded, so the ball's velocity still shows just
        // what the impact did. The tolerance is one percent of the impulse, so it grows with the
        // speed.
        EXPECT_LT(Distance(contact.impulse, 7.0f * (ball.Velocity() - velocity)), 0.01f * Length(contact.impulse));
        // This is the other body's velocity as seen from the ball before the impact, hence the
        // minus sign for a block at rest.
        EXPECT_LT(Distance(contact.relativeVelocity, -velocity), 1e-3f);
        EXPECT_EQ(contact.body, &block);
        EXPECT_EQ(contact.collider, block.Get<Collider>());
        EXPECT_NEAR(contact.points.front().normal.x, -1, 0.01f);
        ASSERT_EQ(blockProbe.contacts.size(), 1u);
        EXPECT_EQ(blockProbe.contacts.front().impulse, -contact.impulse);
    }
}

TEST_F(ContactTest, RestingAndWakingAreNoNewContactButLandingAgainIs) {
    Ground();
    RigidBody& block = Block({0, 1, 0});
    const auto& probe = block.Object().Add<PhysicsProbe>();
    Run(2);
    block.WakeUp();
    Run(2);
    EXPECT_EQ(probe.contacts.size(), 1u);

    // The block has to leave the ground and come back for a second contact to count.
    block.SetVelocity({0, 5, 0});
    Run(2);

    EXPECT_EQ(probe.contacts.size(), 2u);
}

TEST_F(ContactTest, NamesThePartOfACompoundThatWasHit) {
    Physics::SetGravity({});
    RigidBody& body = Block({});
    SceneObject& wing = Box({0, 5, 0}, Vec3(1), &body.Object());
    const auto& probe = Ball({-3, 5, 0}, {10, 0, 0}).Object().Add<PhysicsProbe>();

    Run(0.5f);

    ASSERT_FALSE(probe.contacts.empty());
    // The contact names the child's collider but the object that holds the body, so a handler can
    // tell the part from the whole.
    EXPECT_EQ(probe.contacts.front().collider, wing.Get<Collider>());
    EXPECT_EQ(probe.contacts.front().object, &body.Object());
}

TEST_F(ContactTest, HandlersMayDestroyAndRearrangeAnything) {
    Ground();
    SceneObject& shelf = Scene::Create("Shelf");
    int calls = 0;
    for (const Ref<RigidBody>& block : Castle(6)) {
        block->Object().Add<PhysicsProbe>().onContact = [&, self = &block->Object()](const Contact& contact) {
            // Earlier handlers may already have destroyed or disabled either side, and a contact
            // must not be delivered once that has happened.
            ASSERT_TRUE(self->IsActive() && contact.object && contact.collider);
            // Odd calls act on the other side if it has a body, which keeps the ground from
            // becoming a victim. Seven actions against an alternation of two means that fourteen
            // calls can try each action on both sides.
            SceneObject& victim = contact.body && calls % 2 ? *contact.object : *self;
            switch (calls++ % 7) {
                case 0:
                    return victim.DestroyImmediate();
                case 1:
                    return victim.Destroy();
                case 2:
                    return victim.SetActive(false);
                case 3:
                    return victim.SetParent(&shelf);
                case 4:
                    return victim.SetLocalScale(0.5f);
                case 5:
                    return victim.Get<Collider>()->RemoveImmediate();
                default:
                    // A new body also enters the world while contacts are still being handed out.
                    Block(victim.Position() + Axis::Forward);
            }
        };
    }

    Run(2);

    EXPECT_GT(calls, 50);
}

TEST_F(ContactTest, TriggerReportsASleeperOnceAndAddsNoShape) {
    Ground();
    RigidBody& block = Block({0, 0.5f, 0});
    RigidBody& neighbour = Block({1.01f, 0.5f, 0});
    const auto& probe = block.Object().Add<PhysicsProbe>();
    const auto& neighbourProbe = neighbour.Object().Add<PhysicsProbe>();
    Run(2);

    auto& trigger = block.Object().Add<BoxCollider>();
    trigger.SetTrigger(true);
    // The trigger reaches 0.525 from the block's centre and the neighbour begins at 0.51, so they
    // overlap by 0.015. A solid shape would push the neighbour away. Its lower edge is at 0.25,
    // clear of the ground.
    trigger.SetSize({1.05f, 0.5f, 1});
    Run(1);

    EXPECT_EQ(probe.entered, std::vector<Ref<Collider>>{neighbour.Get<Collider>()});
    EXPECT_EQ(neighbourProbe.entered, std::vector<Ref<Collider>>{&trigger});
    EXPECT_NEAR(neighbour.Position().x, 1.01f, 1e-3f);

    // Leaving and returning must count as a second entry, unlike merely staying inside.
    for (const float x : {5.0f, 1.01f}) {
        neighbour.Object().SetPosition({x, 0.5f, 0});
        Run(0.1f);
    }
    EXPECT_EQ(probe.entered.size(), 2u);
}

TEST_F(ContactTest, GameLayersDecideWhatMeets) {
    Physics::SetGravity({});
    const std::tuple<int, int, bool> cases[] = {
        {Consts::BulletLayerID, Consts::CastleLayerID, true},
        {Consts::ChunkLayerId, Consts::GroundLayerID, true},
        {Consts::BulletLayerID, Consts::BulletLayerID, false},
        {Consts::IgnoreCollisionID, Consts::GroundLayerID, false},
    };
    float y = 0;
    for (const auto& [ballLayer, wallLayer, meet] : cases) {
        y += 10;
        SceneObject& ball = Ball({-3, y, 0}, {10, 0, 0}).Object();
        // The ball crosses this trigger before it reaches the wall, so one throw tests the layer
        // pair for both triggers and solid contacts.
        SceneObject& zone = Box({-1.5f, y, 0}, Vec3(1));
        zone.Get<Collider>()->SetTrigger(true);
        zone.SetLayer(wallLayer);
        Box({0, y, 0}, Vec3(1)).SetLayer(wallLayer);
        ball.SetLayer(ballLayer);
        const auto& probe = ball.Add<PhysicsProbe>();

        Run(0.5f);

        // The flag compares as 1 or 0: exactly one report if the layers meet, otherwise none.
        EXPECT_EQ(probe.contacts.size(), meet);
        EXPECT_EQ(probe.entered.size(), meet);
    }
}

}  // namespace
}  // namespace pelto
