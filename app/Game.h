#pragma once

/// What the game's window, the script runner and the tests all do before their first frame.
namespace pelto::Game {

/// Tells the platform the game's layers and kinds of component. Call it at start-up and after every reset.
void Configure();
/// Asks for the first scene.
void Start();

}  // namespace pelto::Game
