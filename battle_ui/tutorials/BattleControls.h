#pragma once

/// How tutorials and dialogs borrow the controls from the player. The battle switches them back on at moments of its
/// own, so a borrower takes them again late in every frame. All but `Exist` need a battle.
namespace pelto::BattleControls {

/// False outside a battle, and from the moment that one is left.
bool Exist();

void TakeTouch();
/// The tap that brought this about does not fire. Between castles and after the last, touch stays off.
void ReturnTouch();

void HidePlayWindow();
/// Fades it in, unless a shot or a journey has it hidden for now.
void ShowPlayWindow();

void EndSpeedUp();

}  // namespace pelto::BattleControls
