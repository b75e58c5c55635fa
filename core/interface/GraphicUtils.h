#pragma once

#include "platform/render/Bitmap.h"

namespace pelto {

class SceneObject;

/// Measures what is drawn in the world. Searches cover the active part of the subtree.
namespace GraphicUtils {

/// Always encloses the world's origin too.
Bounds GetSpriteBounds(const SceneObject& go);
/// Of its own mesh; an empty box at its position when it has none.
Bounds GetMeshBounds(const SceneObject& go);
/// The pixels that the box's outline at z = 0 covers for the main camera, with y counted from the top of the screen.
Rect BoundsToScreenRect(const Bounds& bounds);
/// Of its colliders, or else of its meshes, or else an empty box at its position.
Bounds GetBoundsOf(const SceneObject& go);
/// Samples bilinearly.
Bitmap ScaleTexture(const Bitmap& source, int targetWidth, int targetHeight);

}  // namespace GraphicUtils
}  // namespace pelto
