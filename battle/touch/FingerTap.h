#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class ITappable3D;
struct Finger;

/// Passes taps on to a handler and, if asked, to whatever in the world was tapped. The handler reads the tapping
/// finger from `TappingFinger`.
class FingerTap final : public Component {
public:
    enum class SearchType { OnObject, InParents, InChildren, AllInChildren };

    /// Taps go through the ground, as though it were not there.
    static constexpr int UntappableLayer = 2;

    bool IgnoreGuiFingers = true;
    int RequiredTapCount = 0;  ///< 2 for a double tap; 0 takes any.
    Handler OnFingerTap;
    bool Tappable3DEnabled = false;
    SearchType search = SearchType::OnObject;
    LayerMask mask{~LayerMask::Of({UntappableLayer}).bits};

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void FingerTapHandler(const Finger& finger);
    void Tap3D(const Finger& finger) const;
    /// The finger whose tap `OnFingerTap` hears; null outside it.
    const Finger* TappingFinger() const { return _tapping; }

private:
    std::vector<ITappable3D*> Receivers(const SceneObject& hit) const;

    const Finger* _tapping = nullptr;
};

}  // namespace pelto
