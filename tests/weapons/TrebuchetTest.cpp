/*
 * Tests the trebuchet's two taps, the first to start the swing and the second to release, and the
 * flight that follows. Flight computes the path of a release from its position and velocity, so
 * many timings can be compared without waiting for each shot to land. The remaining tests cover
 * what surrounds a shot: ignored taps, slow motion, recharging, volleys, jobs in progress and the
 * cannon. The trebuchet is reset between measured swings, because each one must start from rest to
 * be comparable.
 */
#include "core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/ShootingRangeTest.h"
#include "weapons/launchers/WeaponManager.h"
#include "weapons/launchers/WeaponTrebuchet.h"
#include "weapons/projectiles/Projectile.h"

namespace pelto {
namespace {

constexpr float GoodRelease = 1.48f;

/// The free flight that a release gives.
struct Flight {
    float releasedAt = 0;
    Vec3 start;
    Vec3 velocity;

    float HeightAt(float x) const {
        // Horizontal speed is constant, so x gives the time. A point behind the start has no valid
        // time and returns -1, below the ground, which makes HitsCastle fail.
        const float time = (x - start.x) / velocity.x;
        return time > 0 ? start.y + velocity.y * time + Physics::Gravity().y * time * time / 2 : -1;
    }
    float Landing() const {
        const float gravity = -Physics::Gravity().y;
        // Solves the fall to y = 0 for the later of its two times. With gravity 10, a start at
        // ground level and a velocity of (10, 10), the flight takes 2 seconds and lands 20 further
        // on.
        return start.x +
               velocity.x * (velocity.y + std::sqrt(velocity.y * velocity.y + 2 * gravity * start.y)) / gravity;
    }
    float Elevation() const { return glm::degrees(std::atan2(velocity.y, velocity.x)); }
    /// A castle 20 high and 10 wide at x = 0.
    bool HitsCastle() const { return HeightAt(-5) > 0 && HeightAt(5) < 20; }
};

class TrebuchetTest : public ShootingRangeTest {
protected:
    /// Nothing when the second tap is not taken.
    std::optional<Flight> ReleaseAfterFrames(int frames) {
        // Calls still pending from the last swing are dropped before the reset, so that none of
        // them can act on the new one. Flying shots are cleared as well.
        _trebuchet->CancelCalls();
        _trebuchet->Reset();
        _weapons->CleanProjectiles();
        _weapons->Fire();
        const float start = Clock::Now();
        Run(Frame * static_cast<float>(frames));
        _weapons->Fire();
        const Projectile* shot = _trebuchet->CurrentProjectile();
        if (!shot) {
            return std::nullopt;
        }
        return Flight{Clock::Now() - start, shot->Position(), shot->Get<RigidBody>()->Velocity()};
    }
};

TEST_F(TrebuchetTest, SwingPassesTheTutorialsReleasePointOnCourseForTheCastle) {
    const RigidBody& sling = *_trebuchet->projectile;
    _weapons->Fire();
    ASSERT_TRUE(RunUntil([&] { return sling.Position().x > -61.6f && sling.Position().y > 15; }, 5));

    EXPECT_LT(Distance(sling.Position(), {-61.6f, 23.4f, 0}), 0.5f);
    EXPECT_GT(sling.Velocity().x, 28);
    // Uses the tutorial's exact point with the sling's real velocity. The path must cross x = 0 at
    // a height between 4 and 14, well within a castle 20 high.
    const Flight flight{0, {-61.6f, 23.4f, 0}, sling.Velocity()};
    EXPECT_NEAR(flight.HeightAt(0), 9, 5);
}

TEST_F(TrebuchetTest, LaterReleasesFlySmoothlyFlatterThroughAGenerousWindow) {
    int window = 0;
    int longestWindow = 0;
    std::optional<Flight> previous;
    for (int frames = 70; frames < 190; ++frames) {
        const std::optional<Flight> flight = ReleaseAfterFrames(frames);
        ASSERT_TRUE(flight);
        // Counts hits in a row and starts again at a miss, so the result is the longest unbroken
        // stretch of good timings.
        window = flight->HitsCastle() ? window + 1 : 0;
        longestWindow = std::max(longestWindow, window);
        // A window above 1 means that the frame before also hit, so previous is set and both
        // flights belong to the same stretch. Each further frame must flatten the shot by 0.3 to
        // 2.5 degrees.
        if (window > 1) {
            EXPECT_NEAR(previous->Elevation() - flight->Elevation(), 1.4f, 1.1f) << "frame " << frames;
        }
        previous = flight;
    }
    EXPECT_GT(static_cast<float>(longestWindow) * Frame, 0.55f);
}

TEST_F(TrebuchetTest, SameTimingGivesTheSameShotOnEverySwingAndAtEveryCastle) {
    const Flight first = *ReleaseAfterFrames(155);
    for (int swing = 1; swing < 10; ++swing) {
        // A different idle time before every swing shows that the moment of the first tap has no
        // influence.
        Run(0.037f * static_cast<float>(swing));
        _trebuchet->Object().Translate({140, 0, 0});
        // The moves add up, so after the third one the trebuchet stands 420 further on, and that
        // much is taken off before comparing.
        EXPECT_NEAR(ReleaseAfterFrames(155)->Landing() - 140 * static_cast<float>(swing), first.Landing(), 0.5f);
    }
}

TEST_F(TrebuchetTest, EarlyTapIsIgnoredAndNeglectedSwingIsReset) {
    const Vec3 rest = _trebuchet->projectile->Position();
    EXPECT_FALSE(Shoot(0.4f));
    EXPECT_TRUE(_trebuchet->IsAiming());

    // Without a second tap the swing gives up by itself. Half a second later the sling must be
    // back at rest, at normal time, with a new projectile ready.
    ASSERT_TRUE(RunUntil([&] { return !_trebuchet->IsAiming(); }, 8));
    Run(0.5f);
    EXPECT_LT(Distance(_trebuchet->projectile->Position(), rest), 0.001f);
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_TRUE(_trebuchet->CurrentAimProjectile());
}

TEST_F(TrebuchetTest, ResetInMidSwingEndsTheSlowMotion) {
    _weapons->Fire();
    ASSERT_TRUE(RunUntil([] { return Clock::TimeScale() < 0.4f; }, 5));
    _trebuchet->Reset();
    Run(0.2f);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(TrebuchetTest, DoesNotFireWhileRechargingBuildingOrEmpty) {
    ASSERT_TRUE(Shoot(GoodRelease));
    EXPECT_FALSE(_weapons->CanShoot());
    Run(_trebuchet->rechargeTime + 0.1f);
    EXPECT_TRUE(_weapons->CanShoot());

    Engine::levelBuildUpActive = true;
    EXPECT_FALSE(Shoot(GoodRelease));
    // Switched off again so that the next refusal can come only from the empty ammunition.
    Engine::levelBuildUpActive = false;
    Load({{CardType::Stone, 0}});
    EXPECT_FALSE(Shoot(GoodRelease));
    EXPECT_FALSE(_trebuchet->chainRender->IsActive());
}

TEST_F(TrebuchetTest, VolleyIsSpreadCappedAndFollowedByItsMiddle) {
    Load({{CardType::Multistone, 1}});
    // Asks for 9, but a volley is capped at 7. The middle one, index 3, is the shot that is
    // returned and followed.
    Weapon::GetAmmoPrefabByType(CardType::Multistone)->Get<Projectile>()->spawnCount = 9;
    const Projectile* followed = Shoot(GoodRelease);

    const std::vector<Projectile*> volley = _weapons->ammo->FindAll<Projectile>();
    ASSERT_EQ(volley.size(), 7u);
    EXPECT_EQ(followed, volley[3]);
    EXPECT_NEAR(volley[6]->Get<RigidBody>()->Velocity().y - volley[0]->Get<RigidBody>()->Velocity().y, 5, 0.01f);

    _weapons->CleanProjectiles();
    EXPECT_FALSE(_weapons->ammo->Find<Projectile>());
    EXPECT_FALSE(_weapons->HasAmmoJobs());
}

TEST_F(TrebuchetTest, ShotLeavesTheSlingWithItsVelocityAndNoRoll) {
    for (const CardType kind : {CardType::Stone, CardType::GiantBoulder}) {
        Load({{kind, 1}});
        const Projectile* shot = Shoot(GoodRelease);
        ASSERT_TRUE(shot) << CardTypeName(kind);
        EXPECT_LT(Length(shot->Get<RigidBody>()->AngularVelocity()), 0.01f) << CardTypeName(kind);
        _weapons->CleanProjectiles();
    }
}

TEST_F(TrebuchetTest, ShotIsInProgressUntilEveryVolleyHasLanded) {
    // A short recharge lets the second shot leave while the first is still in the air. The early
    // release gives a high lob and the later one a flatter drive.
    _trebuchet->rechargeTime = 0.1f;
    const Ref<Projectile> lob = Shoot(1.15f);
    const Ref<Projectile> drive = Shoot(GoodRelease);
    ASSERT_FALSE(lob->HasCollided());

    ASSERT_TRUE(RunUntil([&] { return lob->HasCollided() || drive->HasCollided(); }));
    // One of the two is still flying, so the job must stay open until the other has landed as
    // well.
    EXPECT_TRUE(_weapons->HasAmmoJobs());
    ASSERT_TRUE(RunUntil([&] { return lob->HasCollided() && drive->HasCollided(); }));
    EXPECT_FALSE(_weapons->HasAmmoJobs());
}

TEST_F(TrebuchetTest, CannonLandsItsShotOnTheTappedPoint) {
    _weapons->SetWeapon("Cannon");
    // The cannon takes its target point with a single call, with no second tap to release.
    _weapons->Fire({0, 0, 0});
    const Ref<Projectile> shot = _weapons->CurrentWeapon()->CurrentProjectile();
    ASSERT_TRUE(RunUntil([&] { return shot->HasCollided(); }, 5));
    EXPECT_NEAR(shot->Position().x, 0, 4);
}

}  // namespace
}  // namespace pelto
