#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace pelto {

/// Sizes an orthographic camera so that art drawn for `nativeResolution` fills the height of any screen.
class CameraAdjuster final : public Component {
public:
    float pixelsPerUnit = 100;  ///< At the native resolution; from its creation on, on this screen.
    Vec2 nativeResolution{1024, 768};

    void Describe(Fields& fields) override {
        fields("pixelsPerUnit", pixelsPerUnit);
        fields("nativeResolution", nativeResolution);
    }

    void OnCreate() override {
        if (auto* camera = Get<Camera>(); camera && camera->orthographic) {
            pixelsPerUnit *= Screen::Size().y / nativeResolution.y;
            camera->orthographicSize = Screen::Size().y / 2 / pixelsPerUnit;
        }
    }
};

}  // namespace pelto
