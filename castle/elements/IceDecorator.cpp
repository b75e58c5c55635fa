/*
 * Turns a block to ice and back. The static Freeze puts out a fire, marks the block and adds the
 * component, whose OnStart does the rest: it makes the block brittle, stops its animations, lights
 * and motors, and swaps its materials. Crushing hands the ice on to the pieces. Both crushing and
 * Unfreeze end in DestroyDecorator, which clears the mark and removes the component.
 */
#include "castle/elements/IceDecorator.h"

#include "castle/blocks/CompositeBlock.h"
#include "castle/blocks/FragileBlockCombined.h"
#include "castle/blocks/HealthPoints.h"
#include "castle/chunks/Chunk.h"
#include "castle/elements/ElementUtils.h"
#include "castle/elements/FireDecorator.h"
#include "castle/forces/PhysicsUtils.h"
#include "castle/joints/JointConnection.h"
#include "castle/units/Character.h"
#include "core/resources/ResourceFactory.h"
#include "platform/animation/Animator.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "weapons/effects/EffectFactory.h"

namespace pelto {

namespace {

constexpr float FrozenDurability = 0.01f;
constexpr float FrozenHitPoints = 0.1f;
constexpr float FrozenAngularDrag = 1;
constexpr char FrozenPrefix[] = "Frozen";

/// Null for a material that keeps its look.
std::shared_ptr<Material> FrozenVariant(const Material* material) {
    if (!material) {
        return nullptr;
    }
    const std::string& name = material->Name();
    // "Wood" becomes "FrozenWood", but "FrozenWood" is left alone, so freezing again does not
    // stack the prefix. Names that contain "Interior" keep their look as well.
    const bool exempt = name.empty() || name.starts_with(FrozenPrefix) || name.find("Interior") != std::string::npos;
    return exempt ? nullptr : ResourceFactory::GetMaterial(FrozenPrefix + name);
}

void StopTurning(RigidBody* body) {
    if (body) {
        body->SetAngularVelocity({});
        body->SetAngularDrag(FrozenAngularDrag);
    }
}

}  // namespace

void IceDecorator::Freeze(CastleBlock* block) {
    if (!block || block->IsFrozen()) {
        return;
    }
    FireDecorator::Extinguish(block);
    // Marked now and not only in OnStart, so that a second call before the component starts finds
    // the block frozen and does not add another.
    block->SetFrozen(true);
    block->Object().Add<IceDecorator>();
}

void IceDecorator::Unfreeze(CastleBlock* block) {
    if (!block || !block->IsFrozen()) {
        return;
    }
    // Cleared first, so that the mark goes even if the block has no ice component.
    block->SetFrozen(false);
    if (auto* ice = block->Get<IceDecorator>()) {
        ice->DestroyDecorator();
    }
}

void IceDecorator::FreezeChunks(const std::vector<Ref<Chunk>>& chunks) {
    for (const Chunk* chunk : chunks) {
        Freeze(chunk ? PhysicsUtils::TryGetCastleBlock(&chunk->Object()) : nullptr);
    }
}

void IceDecorator::OnStart() {
    if (_state == IceDecoratorState::None) {
        Freeze();
    }
}

void IceDecorator::Freeze() {
    _block = PhysicsUtils::TryGetCastleBlock(&Object());
    if (!_block) {
        return;
    }
    // Repeated for a component that was added directly, without the static Freeze that marks the
    // block beforehand.
    _block->SetFrozen(true);
    _state = IceDecoratorState::Frozen;
    MakeBrittle();
    StopUnitAnimations();
    ExtinguishFireSources();
    SetIceMaterial();
    StopMotors();
}

void IceDecorator::MakeBrittle() {
    _block->durabilityMultiplier = FrozenDurability;
    _block->ResetDurability();
    if (HealthPoints* hp = _block->HP()) {
        // The score is for the hit points lost to the ice, so it must be worked out before they
        // are lowered: a block with 5 counts as damaged by 4.9 out of 5.
        EffectFactory::CalcScoreFromDamage(*_block, Position(), hp->hp - FrozenHitPoints, hp->hp, nullptr, nullptr);
        hp->hp = FrozenHitPoints;
    }
}

void IceDecorator::StopUnitAnimations() {
    // Only a block with a character in its subtree has its animators stopped; on other blocks they
    // run on.
    if (!Object().Find<Character>()) {
        return;
    }
    for (Animator* animator : Object().FindAll<Animator>()) {
        animator->SetEnabled(false);
    }
}

void IceDecorator::ExtinguishFireSources() {
    for (Light* light : _block->Object().FindAll<Light>()) {
        light->SetEnabled(false);
    }
    for (SceneObject* part : _block->Object().Subtree()) {
        if (part->HasTag(Consts::FireSourceTag)) {
            part->SetActive(false);
        }
    }
}

void IceDecorator::SetIceMaterial() {
    _original_mats.clear();
    // Hidden parts too, or one shown later, as a damaged look, would come out unfrozen.
    for (MeshRenderer* renderer : Object().FindAll<MeshRenderer>(Search::All)) {
        for (int slot = 0; slot < renderer->MaterialCount(); ++slot) {
            if (auto frozen = FrozenVariant(renderer->SharedMaterial(slot).get())) {
                // Saved before the swap, since afterwards the slot holds the frozen material.
                // Slots that keep their look are not listed, so RestoreMaterials does not touch
                // them.
                _original_mats.push_back({renderer, slot, renderer->SharedMaterial(slot)});
                renderer->SetSharedMaterial(std::move(frozen), slot);
            }
        }
    }
}

void IceDecorator::RestoreMaterials() {
    // Taking the list out of the member leaves it empty, so a second call restores nothing.
    for (const auto& [renderer, index, mat] : std::exchange(_original_mats, {})) {
        // Since the freeze the renderer may have gone, or have come to hold fewer materials.
        if (renderer && index < renderer->MaterialCount()) {
            renderer->SetSharedMaterial(mat, index);
        }
    }
}

void IceDecorator::StopMotors() {
    for (HingeJoint* hinge : _block->Object().FindAll<HingeJoint>()) {
        hinge->StopMotor();
        StopTurning(hinge->Get<RigidBody>());
        // Stopping the motor does not take the spin out of bodies that already turn, so the
        // hinge's own body and those joined to it are stilled and given drag.
        for (const JointConnection* connection : hinge->Object().FindAll<JointConnection>()) {
            StopTurning(connection->otherBody);
        }
    }
}

void IceDecorator::OnCrushed() {
    if (_state == IceDecoratorState::Frozen && _block) {
        const auto* fragile = dynamic_cast<FragileBlockCombined*>(_block.Get());
        // A fragile block with a composite breaks into that composite's tiles, so they take the
        // ice in place of spawned chunks. An inactive tile is passed as null, which Freeze
        // ignores.
        if (fragile && fragile->Composite()) {
            for (CastleBlock* tile : fragile->Composite()->TileBlocks()) {
                Freeze(tile->Object().IsActiveSelf() ? tile : nullptr);
            }
        } else {
            FreezeChunks(_block->SpawnedChunks());
        }
    }
    // Runs in every state: a block crushed before its ice has started freezes no pieces, but still
    // loses its mark and component.
    DestroyDecorator();
}

void IceDecorator::DestroyDecorator() {
    _state = IceDecoratorState::None;
    // A chunk can be crushed before its ice has started, and must not stay marked for its next use.
    if (CastleBlock* block = PhysicsUtils::TryGetCastleBlock(&Object())) {
        // The saved materials live in this component, so they must be put back before it is
        // removed below.
        if (ElementUtils::IsReusableChunk(*block)) {
            RestoreMaterials();
        }
        block->SetFrozen(false);
    }
    RemoveImmediate();
}

}  // namespace pelto
