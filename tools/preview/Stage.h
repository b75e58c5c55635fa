#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/ScreenLayer.h"
#include "platform/scene/Scene.h"

namespace pelto {

/// A lit patch of grass on which one template or mesh is photographed, with a caption. It leaves the scene empty.
class Stage final : private ScreenLayer {
public:
    struct Options {
        float yaw = 25;
        float pitch = 15;
        float zoom = 1;
        bool night = false;
    };

    explicit Stage(const Options& options);
    ~Stage() override;

    /// Bodies are held still while the time passes. Empty, with an error in the log, for an unknown name.
    Bitmap Photograph(const std::string& name, float seconds);

private:
    int DrawOrder() const override { return std::numeric_limits<int>::max(); }
    void Draw(Painter& painter) override;

    void Frame(const Bounds& bounds) const;

    Options _options;
    std::string _caption;
};

}  // namespace pelto
