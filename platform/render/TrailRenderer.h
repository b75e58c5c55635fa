#pragma once

#include <deque>

#include "platform/render/Ribbon.h"

namespace pelto {

/// Draws a streak that starts at its object and ends where that was a moment ago.
class TrailRenderer final : public Ribbon {
public:
    float seconds = 0.5f;
    float spacing = 0.3f;  ///< World units between the points kept.
    bool emitting = true;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnLateUpdate() override;

    /// Call after moving the object by a jump.
    void Clear() { _marks.clear(); }

private:
    struct Mark {
        Vec3 position;
        float time;
    };

    std::vector<Vec3> WorldPoints() const override;

    std::deque<Mark> _marks;  ///< Newest first.
};

}  // namespace pelto
