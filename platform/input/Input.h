#pragma once

#include <vector>

#include "platform/input/Finger.h"

/// Where input enters the game, from the window and from scripts alike. It takes effect in the next frame, and however
/// quick a touch or a key press is, it lasts a frame. Positions are pixels from the bottom left.
namespace pelto::Input {

void Press(int finger, const Vec2& pixel);
void Move(int finger, const Vec2& pixel);
void Lift(int finger);
/// Takes every finger and the back key away, without a tap or a click.
void CancelAll();
/// Plays a pinch over the next few frames, which ends with its fingers `factor` times as far apart.
void Pinch(float factor, const Vec2& pixel);
/// Turns the mouse wheel, which pinches and also scrolls. Positive is away from the player.
void Roll(float notches, const Vec2& pixel);
void SetBackKey(bool held);

bool IsBackHeld();
/// The same, but nothing else sees this press of the key.
bool ConsumeBack();
/// No finger is down and nothing waits to be played.
bool IsIdle();

struct Wheel {
    float notches = 0;
    Vec2 pixel{0};
};
/// Its turns in this frame.
Wheel WheelTurn();

/// Steps of the frame. Between the two, the interface marks the fingers that are over it.
void BeginFrame();
std::vector<Finger>& MarkableFingers();
void RaiseEvents();

}  // namespace pelto::Input
