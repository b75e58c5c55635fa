/*
 * Registers the component types that castles are made of: blocks, chunks, units, modifiers, forces
 * and the elements that act on them. The joints and the ground, though their headers also live
 * under castle/, are registered by RegisterJointAndGroundComponents.
 */
#include "app/components/Components.h"
#include "castle/blocks/BlockPrototype.h"
#include "castle/blocks/BombBlockCombined.h"
#include "castle/blocks/CastleBlock.h"
#include "castle/blocks/CompositeBlock.h"
#include "castle/blocks/CompositeWoodenBlock.h"
#include "castle/blocks/FragileBlock.h"
#include "castle/blocks/FragileBlockCombined.h"
#include "castle/blocks/FragileBoostBox.h"
#include "castle/blocks/HealthPoints.h"
#include "castle/blocks/MeshCombiner.h"
#include "castle/chunks/Chunk.h"
#include "castle/chunks/ChunkCutter.h"
#include "castle/chunks/ReusableCombinedBlock.h"
#include "castle/elements/ClothFireDecorator.h"
#include "castle/elements/ElectricSpread.h"
#include "castle/elements/FireDecorator.h"
#include "castle/elements/FireDecoratorParams.h"
#include "castle/elements/IceDecorator.h"
#include "castle/elements/MetalDetector.h"
#include "castle/forces/BalloonGravity.h"
#include "castle/forces/BlackHoleForceCurves.h"
#include "castle/forces/BlackHolePuller.h"
#include "castle/forces/PhysicsHit.h"
#include "castle/forces/PhysicsShockwave.h"
#include "castle/modifiers/Decorator.h"
#include "castle/modifiers/DropOnCrushed.h"
#include "castle/modifiers/DurabilitySetter.h"
#include "castle/modifiers/GoalTarget.h"
#include "castle/modifiers/Invincibility.h"
#include "castle/units/CastleProp.h"
#include "castle/units/Character.h"
#include "castle/units/Character2D.h"
#include "castle/units/CharacterAnimationController.h"
#include "castle/units/Flag.h"
#include "castle/units/ResetAnimIndexAtEnd.h"
#include "castle/units/UnitBreathingTween.h"
#include "castle/units/UnitEmplacementArrow.h"
#include "castle/units/UnitSpeechBubble.h"

namespace pelto {

// The name given to templates is the class name exactly as spelled in the line. Renaming a class
// here therefore also changes the name that templates have to use for it.
void RegisterCastleComponents() {
    PELTO_COMPONENT(CastleBlock);
    // Each call registers one exact type, so a plain block and its combined counterpart need a
    // line each, and neither stands in for the other.
    PELTO_COMPONENT(FragileBlock);
    PELTO_COMPONENT(FragileBlockCombined);
    PELTO_COMPONENT(BombBlockCombined);
    PELTO_COMPONENT(FragileBoostBox);
    PELTO_COMPONENT(HealthPoints);
    PELTO_COMPONENT(BlockPrototype);
    PELTO_COMPONENT(CompositeBlock);
    PELTO_COMPONENT(CompositeWoodenBlock);
    PELTO_COMPONENT(MeshCombiner);
    PELTO_COMPONENT(Chunk);
    PELTO_COMPONENT(ChunkCutter);
    PELTO_COMPONENT(ReusableCombinedBlock);
    PELTO_COMPONENT(CastleProp);
    // Character and Character2D are likewise distinct types with distinct names.
    PELTO_COMPONENT(Character);
    PELTO_COMPONENT(Character2D);
    PELTO_COMPONENT(Flag);
    PELTO_COMPONENT(CharacterAnimationController);
    PELTO_COMPONENT(ResetAnimIndexAtEnd);
    PELTO_COMPONENT(UnitBreathingTween);
    PELTO_COMPONENT(UnitEmplacementArrow);
    PELTO_COMPONENT(UnitSpeechBubble);
    PELTO_COMPONENT(GoalTarget);
    PELTO_COMPONENT(DropOnCrushed);
    PELTO_COMPONENT(Decorator);
    PELTO_COMPONENT(Invincibility);
    PELTO_COMPONENT(DurabilitySetter);
    PELTO_COMPONENT(BalloonGravity);
    PELTO_COMPONENT(PhysicsHit);
    // The force of a shockwave is registered here; OrbSpawnShockwave, a different component,
    // belongs to the weapons.
    PELTO_COMPONENT(PhysicsShockwave);
    PELTO_COMPONENT(BlackHoleForceCurves);
    PELTO_COMPONENT(BlackHolePuller);
    PELTO_COMPONENT(FireDecorator);
    // The parameters are a component in their own right, registered apart from FireDecorator, so
    // templates can name either one.
    PELTO_COMPONENT(FireDecoratorParams);
    PELTO_COMPONENT(ClothFireDecorator);
    PELTO_COMPONENT(IceDecorator);
    PELTO_COMPONENT(MetalDetector);
    PELTO_COMPONENT(ElectricSpread);
}

}  // namespace pelto
