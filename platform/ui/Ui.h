#pragma once

#include <string>
#include <vector>

#include "platform/scene/Callback.h"
#include "platform/scene/SceneObject.h"

/// The interface as a whole.
namespace pelto::Ui {

/// Every element that takes touches at a pixel, the topmost first.
std::vector<SceneObject*> Raycast(const Vec2& pixel);

/// Something that a player could tap now, and a pixel at which the tap would reach it.
struct Control {
    std::string name;
    std::string path;  ///< "Root/Parent/Name".
    Vec2 pixel{0};
};

/// The interactable buttons that are on the screen and uncovered, and then what `ListingControls` adds.
std::vector<Control> Controls();
/// Lets controls in the 3D world join the list. Those under the interface or off the screen are dropped again.
Signal<std::vector<Control>&>& ListingControls();

/// Steps of the frame: hands the fingers to the elements under them, and brings every canvas up to date.
void RouteFingers();
void Arrange();

}  // namespace pelto::Ui
