#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace pelto {

/// A rope for the eye: it hangs and swings between two objects, drawn by the `LineRenderer` beside it.
///
/// It pulls on nothing and touches nothing; a `LengthLimitJoint` does the holding. Drawn out beyond its length, it
/// stretches.
class Rope final : public Component {
public:
    Ref<SceneObject> end1;
    Ref<SceneObject> end2;
    float length = 0;  ///< World units. 0 takes the distance between the ends when it is laid.
    int segments = 12;
    /// Degrees that one segment likes to bend against the next, about each axis. The largest counts: lower is stiffer.
    Vec3 linkAngularLimits{30};

    void Describe(Fields& fields) override;
    void OnEnable() override { _knots.clear(); }
    void OnLateUpdate() override;

    /// Lays it anew, straight between its ends.
    void Regenerate();

private:
    struct Knot {
        Vec3 position;
        Vec3 previous;
    };

    void Swing(float restLength);
    void KeepApart(std::size_t first, std::size_t second, float least, float most);

    std::vector<Knot> _knots;
    float _laidLength = 0;
    float _accrued = 0;
};

}  // namespace pelto
