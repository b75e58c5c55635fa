#pragma once

#include "core/interface/ColorTweener.h"
#include "platform/render/MeshRenderer.h"

namespace pelto {

/// Makes the first mesh in its subtree glow, in a material of its own.
class EmissionColorTweener final : public ColorTweener {
public:
    void OnCreate() override { _renderer = Object().Find<MeshRenderer>(); }

    void CancelTween() { Halt(); }

private:
    Color* DrivenColor() override { return _renderer ? &_renderer->OwnMaterial().emission : nullptr; }

    Ref<MeshRenderer> _renderer;
};

}  // namespace pelto
