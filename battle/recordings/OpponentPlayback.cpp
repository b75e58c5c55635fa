/*
 * Replays an opponent's recorded battle on a copy of the castles. `LoadSublevels` strips each
 * castle of its physics, turns its recording into a list of timed events and sets up a launcher.
 * `OnUpdate` then plays the events in order, waiting out the pauses between them. One castle is
 * current at a time: `SetSublevel` moves on to the next, rewinds the event index and slides the
 * launcher along. The score follows the events and is replaced by the total once the last list has
 * run out.
 */
#include "battle/recordings/OpponentPlayback.h"

#include "castle/blocks/CastleBlock.h"
#include "castle/joints/RopeJointActor.h"
#include "core/Engine.h"
#include "core/data/state/DataGameState.h"
#include "core/data/state/DataPVPOpponentRecording.h"
#include "core/pool/ObjectPool.h"
#include "core/resources/ResourceFactory.h"
#include "level/Level.h"
#include "level/sublevels/LevelBuildUp.h"
#include "level/sublevels/Sublevel.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Joint.h"
#include "platform/physics/RigidBody.h"
#include "weapons/launchers/Weapon.h"
#include "weapons/launchers/WeaponManager.h"
#include "weapons/launchers/WeaponTrebuchet.h"
#include "weapons/launchers/WeaponTrebuchetKinematic.h"

namespace pelto {
namespace {

constexpr float WeaponMoveSeconds = 1;
constexpr int MaxEventsPerFrame = 50;  ///< More shots than this at one moment would stall the game for ever.

/// Empty when nothing stands in the way of playing it.
std::string_view Mismatch(const TimelineRecorder* recording, std::size_t castles) {
    if (!recording) {
        return "there is no recording";
    }
    // A recording may hold more castles than the copy, and the surplus is ignored. Zero castles
    // are refused because the loading code relies on a first one.
    if (castles == 0 || recording->sublevels.size() < castles) {
        return "the recording has too few castles";
    }
    if (Engine::Level() && Engine::Level()->Info().version != recording->version) {
        return "the recording is of another version of the level";
    }
    return {};
}

}  // namespace

void OpponentPlayback::Describe(Fields& fields) {
    fields("startDelay", startDelay);
    fields("max_time_gap", max_time_gap);
    fields("max_time_gap_fire", max_time_gap_fire);
}

bool OpponentPlayback::LoadSublevels(const std::vector<Ref<Sublevel>>& sublevels) {
    const TimelineRecorder* recording = Engine::PVPRecording ? Engine::PVPRecording->recording.get() : nullptr;
    if (const std::string_view problem = Mismatch(recording, sublevels.size()); !problem.empty()) {
        Log::Warning("The opponent's battle cannot be replayed: ", problem);
        return false;
    }
    _sublevels.resize(sublevels.size());
    for (std::size_t i = 0; i < sublevels.size(); ++i) {
        _sublevels[i].sublevel = sublevels[i];
        PrepareSublevelForPlayback(_sublevels[i], recording->sublevels[i]);
    }
    if (const std::vector<PlaybackEvent>& opening = _sublevels.front().events; !opening.empty()) {
        // Starting from the first event's own time makes its pause 0. If the recording opens at 12
        // s, it still plays as soon as `startDelay` has passed.
        _last_event_time = opening.front().time;
    }
    // The castle is set up before the launcher exists, so `UpdateWeapon` returns at once here;
    // `CreateWeapon` places the launcher itself.
    SetSublevel(0);
    CreateWeapon(ReplayLauncher(), CurrentCopy());
    _initialized = true;
    return true;
}

void OpponentPlayback::PrepareSublevelForPlayback(SublevelPlayback& sp, const TimelineRecorder::SublevelTimeline& tr) {
    const SceneObject& castle = sp.sublevel->Object();
    RemovePhysics(*sp.sublevel);
    for (CastleBlock* block : castle.FindAll<CastleBlock>(Search::All)) {
        block->kinematic = true;
    }
    for (RopeJointActor* rope : castle.FindAll<RopeJointActor>(Search::All)) {
        rope->kinematic = true;
        rope->Init();
    }
    // At least 1, so that a frame rate of 0 cannot cause a division by zero below.
    const int framesPerSecond = std::max(Engine::GameState().ui.target_fps, 1);
    sp.events = PlaybackEvent::Prepare(tr, castle, 1 / static_cast<float>(framesPerSecond));
}

void OpponentPlayback::RemovePhysics(Sublevel& s) {
    // Joints go before bodies, so that none is left tied to a body that has gone.
    for (Joint* joint : s.Object().FindAll<Joint>(Search::All)) {
        joint->RemoveImmediate();
    }
    for (const JointActor* placer : s.Object().FindAll<JointActor>(Search::All)) {
        // Ropes are kept, since rope events move their ends and destroy them during the replay.
        if (!placer->Get<RopeJointActor>()) {
            placer->Object().DestroyImmediate();
        }
    }
    for (RigidBody* body : s.Object().FindAll<RigidBody>(Search::All)) {
        body->RemoveImmediate();
    }
}

void OpponentPlayback::OnUpdate() {
    if (!_initialized || _stopped || !_sublevels[_current_sublevel].sublevel) {
        return;
    }
    if (_delay < startDelay) {
        _delay += Clock::Delta();
        return;
    }
    // An event may lead on to the next castle's list. A damaged file may hold any number of events at one moment:
    // those beyond a frame's share wait for the next frame.
    for (int played = 0; _event_pointer < _sublevels[_current_sublevel].events.size(); ++played) {
        if (played == MaxEventsPerFrame) {
            return;
        }
        const PlaybackEvent& event = _sublevels[_current_sublevel].events[_event_pointer];
        // Counted from the last event, so that no time on the game's clock is too large to be reached.
        const float longest = event.type == TimelineEventType::Fire ? max_time_gap_fire : max_time_gap;
        // With the default limits, a block event 8 s after the last one waits 5 s, and a shot 12 s
        // after it waits 10 s. Times that run backwards give 0, not a negative pause.
        const float pause = std::max(std::min(event.time - _last_event_time, longest), 0.0f);
        if (_waited < pause) {
            _waited += Clock::Delta();
            return;
        }
        // The excess carries over to the next pause, so that whole frames do not add up to a
        // delay: 0.52 s waited for a pause of 0.5 leaves 0.02.
        _waited -= pause;
        _last_event_time = event.time;
        // Advanced before the event is played. `PlayEvent` may move to the next castle and reset
        // the index to 0, and an increment afterwards would skip that castle's first event.
        ++_event_pointer;
        ++_events_played;
        PlayEvent(event);
    }
    if (!IsAtLastSublevel()) {
        // Each castle's list ends with the move to the next, unless the file is damaged.
        Log::Warning("The recording of castle ", _current_sublevel, " ends before the castle was beaten");
        NextSublevel();
        return;
    }
    // Runs again on later frames until the replay is stopped, so a total that is set late still
    // reaches `_score`.
    SublevelCompleted();
}

bool OpponentPlayback::IsPlayedOut() const {
    // `_initialized` is tested first, since the list of castles is empty before loading and `back`
    // needs one.
    return _initialized && IsAtLastSublevel() && _event_pointer >= _sublevels.back().events.size();
}

void OpponentPlayback::SublevelCompleted() {
    if (IsAtLastSublevel()) {
        _score = _totalScore;
    }
}

void OpponentPlayback::NextSublevel() {
    if (!IsAtLastSublevel()) {
        SetSublevel(_current_sublevel + 1);
    }
}

void OpponentPlayback::SetSublevel(std::size_t number) {
    // Taken before the index changes. For castle 0 it is the same castle as the new one, which is
    // why nothing is moved then.
    const Sublevel& previous = CurrentCopy();
    _current_sublevel = number;
    _event_pointer = 0;
    SceneObject& castle = CurrentCopy().Object();
    if (number > 0) {
        castle.SetPosition(previous.Position() + Axis::Right * previous.distanceToNext);
        castle.SetActive(true);
        previous.Object().SetActive(false);
    }
    for (CastleBlock* block : castle.FindAll<CastleBlock>()) {
        block->Init(true);
    }
    UpdateWeapon(number > 0);
    StartBuildUp();
}

void OpponentPlayback::StartBuildUp() {
    // While this is set, `PlayBlockEvent` ignores recorded poses. It is raised before the build-up
    // starts, so that the completion callback is what clears it.
    _build_up_in_progress = true;
    auto& buildUp = CurrentCopy().Object().Add<LevelBuildUp>();
    buildUp.SetOnComplete({this, [this] { LevelBuildUpCompleted(); }});
    buildUp.Initialize(false);
}

Template OpponentPlayback::ReplayLauncher() {
    const Weapon* own = Engine::weaponManager ? Engine::weaponManager->CurrentWeapon() : nullptr;
    // A copy takes its rest from the pose it was made in: one made in mid-swing would never lower its arm.
    if (own && !own->IsAiming() && !own->IsRecharging()) {
        return Template(&own->Object());
    }
    return ResourceFactory::GetPrefab("Trebuchet", "Weapons");
}

void OpponentPlayback::CreateWeapon(const Template& launcher, const Sublevel& s) {
    SceneObject* parent = Engine::weaponManager ? &Engine::weaponManager->Object() : nullptr;
    SceneObject* object = parent ? ObjectPool::Create(launcher, parent, s.Position(), Quat()) : nullptr;
    WeaponTrebuchet* original = object ? object->Get<WeaponTrebuchet>() : nullptr;
    // Without a launcher the replay goes on: castle events still play, and launcher events are
    // passed over.
    if (!original) {
        return;
    }
    _trebuchet = object->Add<WeaponTrebuchetKinematic>();
    _trebuchet->Copy(*original);
    // The player's stone came along with the copy; the opponent loads their own.
    _trebuchet->ClearProjectiles();
    // The old component goes only after `Copy` has read it, and before `Initialize`, so that the
    // object is left with one launcher.
    original->RemoveImmediate();
    UpdateWeapon(false);
    _trebuchet->Initialize();
}

void OpponentPlayback::UpdateWeapon(bool tween) {
    if (!_trebuchet) {
        return;
    }
    const Vec3 target = CurrentCopy().WeaponPosition();
    if (!tween) {
        _trebuchet->Object().SetPosition(target);
        _trebuchet->UpdateLighting(CurrentCopy());
        return;
    }
    for (SceneObject* planted : {_trebuchet->spikes, _trebuchet->dayTorches, _trebuchet->nightTorches}) {
        planted->SetActive(false);
    }
    Tween::Move(_trebuchet->Object(), target, WeaponMoveSeconds).SetEase(Ease::OutQuad).OnComplete(this, [this] {
        // The launcher may be gone by the time the move ends. The castle is looked up again as
        // well, since it may have changed meanwhile.
        if (!_trebuchet) {
            return;
        }
        _trebuchet->spikes->SetActive(true);
        _trebuchet->UpdateLighting(CurrentCopy());
    });
}

}  // namespace pelto
