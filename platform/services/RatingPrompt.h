#pragma once

/// Asks the player to rate the game, with the template "RatingView". The stars go to the analytics file.
namespace pelto::RatingPrompt {

void Show();

}  // namespace pelto::RatingPrompt
