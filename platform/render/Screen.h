#pragma once

#include "platform/math/Math.h"

/// What the game is drawn on, in real pixels from the bottom left. Without a window it is 1280 by 720 until set.
namespace pelto::Screen {

Vec2 Size();
int Width();
int Height();
float Aspect();

void SetSize(int width, int height);

}  // namespace pelto::Screen
