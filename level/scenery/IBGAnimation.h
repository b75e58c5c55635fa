#pragma once

namespace pelto {

/// Something that lives in a landscape and needs to know the camera's view.
class IBGAnimation {
public:
    virtual ~IBGAnimation() = default;

    virtual void Init() = 0;
    virtual void CameraFrustumUpdated() = 0;
};

}  // namespace pelto
