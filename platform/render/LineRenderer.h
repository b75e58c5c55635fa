#pragma once

#include "platform/render/Ribbon.h"

namespace pelto {

/// Draws a line through a list of points.
class LineRenderer final : public Ribbon {
public:
    std::vector<Vec3> points;
    bool worldSpace = true;

    void Describe(Fields& fields) override;

private:
    std::vector<Vec3> WorldPoints() const override;
};

}  // namespace pelto
