#pragma once

namespace pelto {

class Canvas;
class Painter;

/// Draws its subtree, leaving out the canvases in it that stand alone.
void DrawCanvas(const Canvas& canvas, Painter& painter);

}  // namespace pelto
