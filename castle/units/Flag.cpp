/*
 * Watches a flag by a repeating check and destroys it, with its block, once it is too low or too
 * far from where Init found it. DestroyCloth and the crush callback share one flag, so whichever
 * comes first settles the end. Init must run before the distance check means anything.
 */
#include "castle/units/Flag.h"

#include "castle/blocks/CastleBlock.h"
#include "weapons/effects/EffectFactory.h"

namespace pelto {
namespace {

constexpr float FirstCheckSeconds = 2;
constexpr float CheckInterval = 0.1f;
constexpr int FallenFlagScore = 200;
constexpr float Untimed = -1;

}  // namespace

void Flag::Describe(Fields& fields) {
    fields("minY", minY);
    fields("checkDestroyDistance", checkDestroyDistance);
    fields("destroyDistance", destroyDistance);
    fields("cloth2", cloth2);
}

void Flag::Init() {
    _initial_position = Position();
    StartInvokes();
    if (cloth2) {
        _use_cloth2 = true;
        cloth2->SetParent(nullptr);
        // A world offset: the cloth takes on the flag's rotation, but the offset itself does not
        // turn with it.
        _relative_position = cloth2->Position() - Position();
    }
}

void Flag::OnUpdate() {
    if (_use_cloth2 && cloth2) {
        cloth2->SetPose(Position() + _relative_position, Rotation());
    }
}

void Flag::OnDisable() {
    CancelCalls();
}

void Flag::OnDestroy() {
    // The cloth was taken out of the flag's tree, so it would outlive the flag if not destroyed
    // here.
    if (_use_cloth2 && cloth2) {
        cloth2->Destroy();
    }
}

void Flag::StartInvokes() {
    StopInvokes();
    CallEvery("CheckPosition", FirstCheckSeconds, CheckInterval, [this] { CheckPosition(); });
}

void Flag::StopInvokes() {
    CancelCall("CheckPosition");
}

void Flag::CheckPosition() {
    // Reaching the distance is enough: with the default, exactly 3 units counts.
    const bool carriedOff = checkDestroyDistance && Distance(_initial_position, Position()) >= destroyDistance;
    if (Object().LocalPosition().y < minY || carriedOff) {
        DestroyCloth();
    }
}

void Flag::DestroyCloth() {
    if (_destroyed) {
        return;
    }
    // Marks the flag destroyed before its block goes, so a call back from the block finds the work
    // done.
    OnCrushed();
    StopInvokes();
    auto* block = Get<CastleBlock>();
    if (block && !block->kinematic) {
        EffectFactory::GiveScore(Position(), FallenFlagScore, nullptr, nullptr, BlockMaterial::Wood);
    }
    EffectFactory::Create("Puff4SemiTransp", Position(), true, Untimed);
    if (block) {
        block->DestroyBlock();
    }
}

void Flag::OnCrushed() {
    // When the block is crushed first, this makes a later DestroyCloth return without score or
    // puff.
    _destroyed = true;
    if (_use_cloth2 && cloth2) {
        cloth2->SetActive(false);
    }
}

}  // namespace pelto
