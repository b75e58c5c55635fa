#pragma once

#include "platform/math/Math.h"

/// What the game is drawn on, in real pixels from the bottom left. Without a window it is 1280 by 720 until set.
namespace pelto::Screen {

Vec2 Size();
int Width();
int Height();
float Aspect();
/// The part that no notch or rounded corner hides.
Rect SafeArea();

void SetSize(int width, int height);

/// Whether the display is kept from going to sleep.
bool IsKeptAwake();
void SetKeptAwake(bool awake);

}  // namespace pelto::Screen
