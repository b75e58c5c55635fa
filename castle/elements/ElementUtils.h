#pragma once

#include "platform/math/Math.h"

namespace pelto {

class BoxCollider;
class CastleBlock;
class ParticleSystem;
class SceneObject;

/// What fire, ice and electricity share: how they reach a block's neighbours, and how their effects are fitted to it.
namespace ElementUtils {

/// Particles a second for each cubic unit, where the effect does not say.
inline constexpr float DefaultVolumeToRate = 4;

/// Adds a trigger slightly larger than the object, which whatever touches the object enters.
BoxCollider& CreateSpreadTrigger(SceneObject& object);

/// The box round the solid colliders of the subtree, in the object's own space.
Bounds LocalBox(const SceneObject& object);

/// Hangs the effect on `object` and makes its particles start in, or just outside, that local box.
void Wrap(SceneObject& effect, SceneObject& object, const Bounds& box);

/// Makes the system emit as much as suits that many cubic units.
void FitRateToVolume(ParticleSystem& system, float volume);

/// Moves an effect off its block, to stay where it is when the block goes.
void MoveToSublevel(SceneObject& effect);
/// Leaves a looping effect behind to die down, and then returns it to its pool.
void LetDieDown(SceneObject* effect);

/// A piece of a pooled chunk set, which must go back looking as it did.
bool IsReusableChunk(const CastleBlock& block);

}  // namespace ElementUtils

}  // namespace pelto
