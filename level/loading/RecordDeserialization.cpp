/*
 * Applies level records to live scene objects: poses, block settings, joints and stories. Block
 * records run from the general to the specific. Each calls the one it extends first, so the pose
 * and shared settings are in place before a specialised component is filled. A part whose
 * component the object lacks is skipped. Joint and story records are also given the loader, which
 * turns their ids into bodies and objects.
 */
#include "battle_ui/stories/StoryController.h"
#include "battle_ui/stories/TalkingHeadController.h"
#include "castle/blocks/BlockPrototype.h"
#include "castle/blocks/BombBlockCombined.h"
#include "castle/blocks/CompositeBlock.h"
#include "castle/forces/BalloonGravity.h"
#include "castle/joints/FixedJointActor.h"
#include "castle/joints/RopeJointActor.h"
#include "castle/units/Flag.h"
#include "level/file/LocalTransformJsonData.h"
#include "level/loading/LevelDeserializer.h"
#include "level/scenery/BGDecor.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Rope.h"
#include "platform/render/Cloth.h"
#include "platform/render/Light.h"
#include "weapons/ammo/AmmoBox.h"

namespace pelto {

// How the records of level/file write themselves onto objects. This is kept apart from them so that the level maker can
// use the records without the game.
//
// A member that a record and its component list under the same key, with the same type, is copied through their field
// lists; what is written out below is only what has to be converted on the way.

namespace {

// Writes one way only, from the record to the component. Members that the record does not list
// keep the values they had.
template <class Component, class Record>
void CopyListedFields(Component& component, const Record& record) {
    RecordView(component).CopyMatching(record);
}

// A negative id stands for no body. The slots and the from/to pair are looked up independently, so
// a record may fill either or both.
void LinkBodies(const JointActorJsonData& record, const LevelDeserializer& loader, JointActor& actor) {
    // Counts the ends that are in use. An end counts once if its slot id or its body id is set:
    // with `slots1` 4, `fromRigidbody` 7 and both ids of the other end at -1, the length is 1.
    actor.slots.Length =
        (record.slots1 >= 0 || record.fromRigidbody >= 0) + (record.slots2 >= 0 || record.toRigidbody >= 0);
    actor.slots.slots = {loader.RigidbodyById(record.slots1), loader.RigidbodyById(record.slots2)};
    actor.fromRigidbody = loader.RigidbodyById(record.fromRigidbody);
    actor.toRigidbody = loader.RigidbodyById(record.toRigidbody);
}

}  // namespace

void TransformJsonData::Deserialize(SceneObject& object) const {
    // A quaternion describes a pure rotation only at length 1, and the numbers in a record need
    // not have it.
    object.SetPose(position, Normalized(rotation));
    object.SetLocalScale(localScale);
}

// Position and rotation are taken in world space, but the scale is relative to the parent.
void TransformJsonData::Serialize(const SceneObject& object) {
    *this = {object.Position(), object.Rotation(), object.LocalScale()};
}

void LocalTransformJsonData::Serialize(const SceneObject& object) {
    *this = {object.LocalPosition(), object.LocalRotation()};
}

void SimpleBlockJsonData::Deserialize(SceneObject& object) const {
    transform.Deserialize(object);
}

void BGDecorJsonData::Deserialize(SceneObject& object) const {
    SimpleBlockJsonData::Deserialize(object);
    // The length and delay of a sway that is already running stay as they were until it is
    // restarted, which `BGDecor::InitDecor` does.
    if (auto* decor = object.Get<BGDecor>()) {
        CopyListedFields(*decor, *this);
    }
}

void BlockPrototypeJsonData::Deserialize(BlockPrototype& prototype) const {
    CopyListedFields(prototype, *this);
}

void BlockJsonData::Deserialize(SceneObject& object) const {
    SimpleBlockJsonData::Deserialize(object);
    if (auto* prototype = object.Get<BlockPrototype>()) {
        blockPrototype.Deserialize(*prototype);
    }
}

void CastleBlockComJsonData::Deserialize(CastleBlock& block) const {
    CopyListedFields(block, *this);
}

void CompositeBlockComJsonData::Deserialize(CompositeBlock& composite) const {
    constexpr float UnsetHeightScale = 0.01f;
    // An empty record leaves the composite as it was, its tile types and pillar bases included.
    if (IsEmpty()) {
        return;
    }
    CopyListedFields(composite, *this);
    // Templates are named, and the build type is the record's own enum.
    if (!tileTypes.empty()) {
        // Clearing comes first because the transform appends. When the record lists no tiles, the
        // composite keeps its own.
        composite.tileTypes.clear();
        std::ranges::transform(tileTypes, std::back_inserter(composite.tileTypes), LevelDeserializer::BlockTemplate);
    }
    // Unlike the tile types, both bases are overwritten whatever the record holds.
    composite.bottomPillarBase = LevelDeserializer::BlockTemplate(bottomPillarBase);
    composite.topPillarBase = LevelDeserializer::BlockTemplate(topPillarBase);
    // A scale of almost nothing counts as not set: 0.005 becomes 1, while 0.5 and -0.5 are kept.
    composite.baseHeightScale = std::abs(baseHeightScale) < UnsetHeightScale ? 1 : baseHeightScale;
    // The cast goes by number, so both enums must keep their values in the same order.
    composite.buildType = static_cast<CompositeBlock::BuildType>(buildType);
}

void LightComJsonData::Deserialize(CastleBlock& block) const {
    if (auto* light = block.Object().Find<Light>()) {
        CopyListedFields(*light, *this);
    }
}

void FlagJsonData::Deserialize(Flag& flag) const {
    CopyListedFields(flag, *this);
    // The wind belongs to the cloth, a component apart from the flag, so the copy by key above
    // does not reach it.
    if (auto* cloth = flag.Object().Find<Cloth>()) {
        cloth->wind = externalAcceleration;
    }
}

void BalloonGravityJsonData::Deserialize(CastleBlock& block) const {
    if (auto* lift = block.Get<BalloonGravity>()) {
        CopyListedFields(*lift, *this);
    }
}

void CastleBlockJsonData::Deserialize(SceneObject& object) const {
    // Optional parts are stored as lists, of which only the first entry counts. An empty list or a
    // missing component leaves the object unchanged.
    const auto applyFirst = [](const auto& records, auto* component) {
        if (component && !records.empty()) {
            records.front().Deserialize(*component);
        }
    };
    BlockJsonData::Deserialize(object);
    auto* block = object.Get<CastleBlock>();
    if (block) {
        castleBlock.Deserialize(*block);
    }
    applyFirst(flag, object.Get<Flag>());
    applyFirst(compositeBlocks, object.Get<CompositeBlock>());
    // Torch and balloon records are handed the block and look for the light or the lift from
    // there.
    applyFirst(torch, block);
    applyFirst(balloon, block);
    // A crate keeps its own ammo types when the record lists none.
    if (auto* crate = object.Get<AmmoBox>(); crate && block && !ammo_box_types.empty()) {
        crate->ammo_types = ammo_box_types;
    }
}

void BombBoxJsonData::Deserialize(BombBlockCombined& bomb) const {
    CopyListedFields(bomb, *this);
}

void BombBlockJsonData::Deserialize(SceneObject& object) const {
    BlockJsonData::Deserialize(object);
    if (auto* bomb = object.Get<BombBlockCombined>()) {
        bombBlock.Deserialize(*bomb);
    }
}

void JointActorJsonData::Deserialize(const LevelDeserializer& loader, JointActor& actor) const {
    CopyListedFields(actor, *this);
    // The bodies are linked last, so that nothing copied by key can replace them.
    LinkBodies(*this, loader, actor);
}

void FixedJointActorJsonData::Deserialize(const LevelDeserializer& loader, FixedJointActor& actor) const {
    CopyListedFields(actor, *this);
    LinkBodies(*this, loader, actor);
}

void FixedJointJsonData::Deserialize(const LevelDeserializer& loader, SceneObject& object) const {
    if (auto* actor = object.Get<FixedJointActor>()) {
        jointActor.Deserialize(loader, *actor);
    }
    // The pose is applied even to an object that has no `FixedJointActor`.
    transform.Deserialize(object);
}

void RopeJointJsonData::Deserialize(const LevelDeserializer& loader, SceneObject& object) const {
    transform.Deserialize(object);
    auto* actor = object.Get<RopeJointActor>();
    if (!actor) {
        return;
    }
    // Its ends are placed in the world, which cannot be done under a parent of no size.
    if (std::ranges::any_of(std::array{0, 1, 2}, [this](int axis) { return transform.localScale[axis] == 0; })) {
        // One zero axis resets all three, so a scale of {2, 0, 2} becomes {1, 1, 1}. This has to
        // happen before the ends are placed below.
        object.SetLocalScale(1.0f);
    }
    actor->FindEnds();
    // The ends are placed both or not at all, so one is never moved without the other.
    if (actor->End1Transform() && actor->End2Transform()) {
        end1Transform.Deserialize(*actor->End1Transform());
        end2Transform.Deserialize(*actor->End2Transform());
    }
    if (auto* rope = object.Find<Rope>()) {
        rope->linkAngularLimits = {joint_x_limit, joint_y_limit, joint_z_limit};
    }
    jointActor.Deserialize(loader, *actor);
}

void StoryJsonData::Deserialize(const LevelDeserializer& loader, SceneObject& object) const {
    auto* story = object.Get<StoryController>();
    if (!story) {
        return;
    }
    CopyListedFields(*story, *this);
    // The record's steps replace those the story came with, even when the record has none.
    story->steps.clear();
    for (const StoryStepJsonData& step : steps) {
        story->steps.push_back({loader.ObjectById(step.character_id), step.text, step.delay});
    }
}

void TalkingHeadJsonData::Deserialize(const LevelDeserializer&, SceneObject& object) const {
    auto* head = object.Get<TalkingHeadController>();
    if (!head) {
        return;
    }
    CopyListedFields(*head, *this);
    head->steps.clear();
    for (const StoryStepJsonData& step : steps) {
        // A talking head has no speaker to look up, so the step's `character_id` is not used.
        head->steps.push_back({step.text, step.delay});
    }
}

}  // namespace pelto
