/*
 * Carries out single recorded events on the copied castles. `PlayEvent` sends each to its target:
 * a block, a rope, the score, the next castle or the launcher. Block poses are relative to the
 * current castle, whereas rope ends and shots are given in the recorded world and shifted by
 * `Origin`.
 */
#include "battle/recordings/OpponentPlayback.h"
#include "castle/blocks/BombBlockCombined.h"
#include "castle/elements/FireDecorator.h"
#include "castle/joints/RopeJointActor.h"
#include "level/sublevels/Sublevel.h"
#include "platform/physics/Rope.h"
#include "weapons/launchers/WeaponTrebuchetKinematic.h"

namespace pelto {
namespace {

// Shorter than the distance, so that the rope does not sag: ends 10 apart give a length of 9.5.
constexpr float RopeTautness = 0.95f;

}  // namespace

void OpponentPlayback::PlayEvent(const PlaybackEvent& e) {
    if (e.block) {
        PlayBlockEvent(e, *e.block);
    } else if (e.rope) {
        PlayRopeEvent(e, *e.rope);
    } else if (e.type == TimelineEventType::ScoreReceived) {
        _score = e.intData;
    } else if (e.type == TimelineEventType::NextSublevel) {
        NextSublevel();
    } else if (_trebuchet) {
        // Events whose block or rope was not found also end up here, and `PlayLauncherEvent`
        // ignores their types.
        PlayLauncherEvent(e);
    }
}

void OpponentPlayback::Crush(CastleBlock& block) {
    block.CrushWithForce(0, 1, block.Position());
}

void OpponentPlayback::PlayBlockEvent(const PlaybackEvent& e, CastleBlock& block) const {
    if (block.HasBeenDestroyed()) {
        return;
    }
    switch (e.type) {
        case TimelineEventType::TransformChange:
            // Poses that fall due during the build-up are dropped, not postponed.
            if (!_build_up_in_progress) {
                // A local x of 2 in a castle at x = 50 puts the block at 52.
                block.Object().SetPose(e.transformData->localPosition + CurrentCopy().Position(),
                                       Normalized(e.transformData->localRotation));
            }
            break;
        case TimelineEventType::Crush:
            Crush(block);
            break;
        case TimelineEventType::Destroy:
            // Its fuse has burnt down in the recording, and must not be lit again.
            if (auto* bomb = block.Get<BombBlockCombined>()) {
                bomb->explodeImmediately = true;
            }
            block.Object().SetActive(false);
            Crush(block);
            break;
        case TimelineEventType::SetOnFire:
            FireDecorator::SetOnFire(&block, true, false, true);
            break;
        case TimelineEventType::ExtinguishFire:
            FireDecorator::Extinguish(&block);
            break;
        case TimelineEventType::Burn:
            if (auto* fire = block.Get<FireDecorator>()) {
                fire->BurnImmediately();
            }
            break;
        default:
            break;
    }
}

void OpponentPlayback::PlayRopeEvent(const PlaybackEvent& e, RopeJointActor& rope) const {
    if (e.type == TimelineEventType::RopeDestroy) {
        rope.Object().SetActive(false);
        rope.Object().Destroy();
        return;
    }
    // The pair is absent when its payload could not be read.
    if (!e.vectorPair || !rope.End1Transform() || !rope.End2Transform()) {
        return;
    }
    const auto& [end1, end2] = *e.vectorPair;
    rope.End1Transform()->SetPosition(end1 + Origin());
    rope.End2Transform()->SetPosition(end2 + Origin());
    if (Rope* visible = rope.Object().Find<Rope>(Search::All)) {
        // Measured on the recorded ends, as shifting both by `Origin` leaves the distance
        // unchanged.
        visible->length = RopeTautness * Distance(end1, end2);
    }
}

void OpponentPlayback::PlayLauncherEvent(const PlaybackEvent& e) const {
    TimelineRecorder::AimingParams aim;
    TimelineRecorder::FireParams shot;
    // The type is tested first, so only a matching payload is parsed. One that cannot be read
    // leaves the launcher as it is.
    if (e.type == TimelineEventType::AimingStarted && ReadRecord(e.json, aim).IsClean()) {
        _trebuchet->SetProjectile(aim.ammoType, aim.boostMode);
        _trebuchet->StartAiming();
    } else if (e.type == TimelineEventType::AimingCancelled) {
        _trebuchet->Reset();
    } else if (e.type == TimelineEventType::Fire && ReadRecord(e.json, shot).IsClean()) {
        // Only the position is shifted; a velocity does not depend on where the world's origin
        // lies.
        _trebuchet->Fire(shot.position + Origin(), shot.velocity, shot.spawnCount);
    }
}

Vec3 OpponentPlayback::Origin() const {
    // `SetSublevel` does not move the first castle, so this stays fixed while later castles become
    // current.
    return _sublevels.front().sublevel->Position();
}

}  // namespace pelto
