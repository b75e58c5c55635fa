#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

/// The interface as a whole.
namespace pelto::Ui {

/// Every element that takes touches at a pixel, the topmost first.
std::vector<SceneObject*> Raycast(const Vec2& pixel);

/// The running component that would answer a finger at a pixel: the nearest `T` at or above the topmost element.
template <class T>
T* HandlerAt(const Vec2& pixel) {
    const std::vector<SceneObject*> hits = Raycast(pixel);
    for (const SceneObject* object = hits.empty() ? nullptr : hits.front(); object; object = object->Parent()) {
        for (Component* component : object->Components()) {
            if (T* handler = dynamic_cast<T*>(component); handler && component->IsRunning()) {
                return handler;
            }
        }
    }
    return nullptr;
}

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

}  // namespace pelto::Ui
