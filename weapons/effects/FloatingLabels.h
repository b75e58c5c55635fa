#pragma once

#include "platform/math/Math.h"

namespace pelto {

class SceneObject;

/// The numbers and comic words that pop out of a castle. Each takes a pooled object with a `WorldText`, plays it at the
/// point and then returns it to its pool.
namespace FloatingLabels {

void PlayScore(SceneObject& label, int score, const Vec3& point);
void PlayComicWord(SceneObject& label, const Vec3& point);

}  // namespace FloatingLabels
}  // namespace pelto
