/*
 * Breaks a tapped object into physical pieces, then runs the handlers attached to the tap. The
 * whole mesh is hidden, pooled chunks are fitted to it and put in its pose, and an explosion above
 * the tapped point throws them. Apart from that, a touch makes the object glow and schedules the
 * call that puts the glow out again.
 */
#include "meta/map/levels/CrushableButton.h"

#include "castle/blocks/BlockMaterialInfo.h"
#include "castle/blocks/BlockPrototype.h"
#include "castle/blocks/CastleBlock.h"
#include "castle/chunks/Chunk.h"
#include "castle/chunks/ChunkCutter.h"
#include "core/interface/EmissionColorTweener.h"
#include "core/pool/ObjectPool.h"
#include "core/utils/CommonUtils.h"
#include "core/utils/NumUtils.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "weapons/effects/EffectFactory.h"

namespace pelto {
namespace {

constexpr Vec3 BlastAbove{0, 2, 0};
constexpr float GlowHoldSeconds = 0.1f;

}  // namespace

void CrushableButton::Describe(Fields& fields) {
    fields("renderMaterial", renderMaterial);
    fields("renderInteriorMaterial", renderInteriorMaterial);
    fields("info", info);
    fields("force", force);
    fields("radius", radius);
    fields("effect", effect);
    fields("OnTap", OnTap);
}

void CrushableButton::OnTap3D(const Vec3& point) {
    Crush(point);
    for (const Handler& action : OnTap) {
        action();
    }
}

void CrushableButton::Crush(const Vec3& world_point) {
    // The exchange sets the flag and hands back its old value, so a second call finds true and
    // makes no second set of pieces.
    if (std::exchange(_crushed, true)) {
        return;
    }
    MeshRenderer& whole = *Get<MeshRenderer>();
    whole.SetEnabled(false);
    // A trigger no longer pushes other bodies, so the pieces that start inside this collider are
    // not shoved out by it.
    Get<Collider>()->SetTrigger(true);
    SceneObject& pieces = *ObjectPool::Create(Get<BlockPrototype>()->chunks, Object().Parent());
    pieces.Get<ChunkCutter>()->FitTo(whole, *info);
    pieces.SetPose(Position(), Rotation());
    pieces.SetLocalScale(Object().LocalScale());
    for (Chunk* chunk : pieces.FindAll<Chunk>()) {
        InitChunk(*chunk, world_point + BlastAbove);
    }
    EffectFactory::Create(effect, world_point + BlastAbove, true, 0);
}

void CrushableButton::Touch() {
    Glow(*NumUtils::HexToColor("241A13"));
    ScheduleColorReset();
}

void CrushableButton::ScheduleColorReset() {
    // Cancelling the pending reset makes the hold count from the latest touch: touches at 0 and
    // 0.06 s leave one reset, at 0.16 s.
    CancelCall("ResetColor");
    CallAfter("ResetColor", GlowHoldSeconds, [this] { ResetColor(); });
}

void CrushableButton::ResetColor() {
    Glow(Color::Black());
}

void CrushableButton::InitChunk(Chunk& chunk, const Vec3& blast) const {
    CommonUtils::DestroyComponent<CastleBlock>(chunk.Object(), true);
    // The outer skin goes in slot 0 and the cut faces in slot 1. Unless both materials are set,
    // the chunk keeps the ones it came with.
    if (renderMaterial && renderInteriorMaterial) {
        chunk.Get<MeshRenderer>()->SetSharedMaterial(renderMaterial, 0);
        chunk.Get<MeshRenderer>()->SetSharedMaterial(renderInteriorMaterial, 1);
    }
    RigidBody& body = *chunk.Get<RigidBody>();
    const RigidBody& own = *Get<RigidBody>();
    // Each piece starts at the speed the button's body had at that piece's centre, so a moving or
    // spinning button carries its motion into the pieces. The blast is added on top of that.
    body.SetVelocity(own.PointVelocity(body.WorldCenterOfMass()));
    body.SetAngularVelocity(own.AngularVelocity());
    body.AddExplosionForce(force, blast, radius);
}

void CrushableButton::Glow(const Color& color) const {
    auto& tweener = *Get<EmissionColorTweener>();
    tweener.CancelTween();
    tweener.TweenToColor(color, 1, 0);
}

}  // namespace pelto
