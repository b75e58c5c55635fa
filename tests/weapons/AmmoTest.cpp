/*
 * Exercises the ammunition slots as plain values, and the count of running ammunition jobs on a
 * scene object.
 */
#include "tests/support/SceneTest.h"
#include "weapons/ammo/Ammo.h"
#include "weapons/ammo/AmmoJob.h"

namespace pelto {
namespace {

using AmmoTest = SceneTest;
using Slots = std::vector<AmmoSlot>;
using enum CardType;

Ammo Granted(Slots slots) {
    Ammo ammo(std::move(slots));
    ammo.GenerateAmmo();
    ammo.SelectFirst();
    return ammo;
}

Slots Held(const Ammo& ammo) {
    Slots slots;
    for (const Ammo::Slot& slot : ammo.Slots()) {
        slots.push_back(*slot);
    }
    return slots;
}

TEST_F(AmmoTest, SpentSlotGivesWayToTheNext) {
    Ammo ammo = Granted({{Stone, 2}, {Bomb, 1}});
    ammo.PopSelectedAmmo();
    ammo.PopSelectedAmmo();
    EXPECT_EQ(Held(ammo), (Slots{{Bomb, 1}}));
    EXPECT_EQ(ammo.SelectedAmmo()->type, Bomb);

    ammo.PopSelectedAmmo();
    // Nothing is left to pop here, and the call must do no harm. Generating again brings back the
    // slots first given.
    ammo.PopSelectedAmmo();
    EXPECT_TRUE(ammo.IsEmpty());
    EXPECT_FALSE(ammo.SelectedAmmo());

    ammo.GenerateAmmo();
    EXPECT_EQ(Held(ammo), (Slots{{Stone, 2}, {Bomb, 1}}));
}

TEST_F(AmmoTest, ChoosingSwapsAndAddingMerges) {
    Ammo ammo = Granted({{Stone, 2}, {Multistone, 3}, {Bomb, 1}});
    // Bomb trades places with Stone, giving Bomb, Multistone, Stone. Inferno is not held, so its
    // move changes nothing. The two added stones join the slot of 2, Drill goes to the end and
    // Hook to the front, while Stone stays selected.
    ammo.MoveToFront(Bomb);
    ammo.MoveToFront(Inferno);
    ammo.Add(Stone, 2);
    ammo.Add(Drill, 1);
    ammo.AddToFront(Hook, 1);
    EXPECT_EQ(Held(ammo), (Slots{{Hook, 1}, {Bomb, 1}, {Multistone, 3}, {Stone, 4}, {Drill, 1}}));
    EXPECT_EQ(ammo.SelectedAmmo()->type, Stone);
}

TEST_F(AmmoTest, ExtraAmmoWeighsEachOfferAlike) {
    Ammo ammo = Granted({{Stone, 5}});
    ammo.ammo_box_types = {Bomb, Bomb};
    int bombs = 0;
    for (int draw = 0; draw < 900; ++draw) {
        bombs += ammo.GetRandomExtraAmmo() == Bomb;
    }
    // One stone slot and two bomb offers make three equal chances, so 900 draws give about 600
    // bombs. The standard deviation is about 14, so a margin of 60 is more than four of them.
    EXPECT_NEAR(bombs, 600, 60);
    EXPECT_EQ(Granted({}).GetRandomExtraAmmo(), Stone);
}

TEST_F(AmmoTest, JobCountsOnceAndNeverBelowZero) {
    AmmoJob& job = Scene::Create("Shot").Add<AmmoJob>();
    job.ActivateJob();
    job.ActivateJob();
    EXPECT_EQ(AmmoJob::ActiveCount(), 1);
    job.Object().SetActive(false);
    EXPECT_EQ(AmmoJob::ActiveCount(), 0);

    job.Object().SetActive(true);
    job.ActivateJob();
    AmmoJob::ResetActiveCount();
    // The count was reset while this job ran, so its end must not take it to -1.
    job.Object().DestroyImmediate();
    EXPECT_EQ(AmmoJob::ActiveCount(), 0);
}

}  // namespace
}  // namespace pelto
