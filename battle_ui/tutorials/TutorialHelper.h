#pragma once

#include <string>
#include <string_view>

namespace pelto {

class SceneObject;

namespace TutorialHelper {
inline constexpr char TappingHand[] = "TappingHandTutorial";

/// Puts a template, usually the tapping hand, on a control and sets it going. Null when there is no such template.
SceneObject* CreateTutorial(SceneObject& parent_obj, std::string_view tutorial_name, bool center_on_parent);

/// The player's flag for the special ammunition that is taught on that level; null on other levels.
bool* WeaponTutorialFlag(const std::string& level_name);
bool IsWeaponTutorialDue(const std::string& level_name);
bool IsBoostTutorialDue(const std::string& level_name);
bool IsScoreTutorialDue(const std::string& level_name);
}  // namespace TutorialHelper

}  // namespace pelto
