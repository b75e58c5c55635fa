#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class ITappable3D;
struct Finger;

/// Passes taps on to a handler and, if asked, to whatever in the world was tapped.
class FingerTap final : public Component {
public:
    enum class SearchType { OnObject, InParents, InChildren, AllInChildren };

    bool IgnoreGuiFingers = true;
    int RequiredTapCount = 0;  ///< 2 for a double tap; 0 takes any.
    Handler OnFingerTap;
    bool Tappable3DEnabled = false;
    SearchType search = SearchType::OnObject;
    LayerMask mask = LayerMask::All();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void FingerTapHandler(const Finger& finger);
    void Tap3D(const Finger& finger) const;

private:
    std::vector<ITappable3D*> Receivers(const SceneObject& hit) const;
};

}  // namespace pelto
