#pragma once

#include "platform/render/Between.h"

namespace pelto {

/// The ways in which one part of a mesh description is multiplied.
class MeshCopies {
public:
    /// Enough for a meadow; more is a slip of the pen.
    static constexpr size_t Most = 20000;

    void Describe(Fields& fields);

    /// Every place at which a part first put at `placement` appears. More than `Most` means that some are left out.
    std::vector<Mat4> Expand(const Mat4& placement) const;

private:
    struct Repeat {
        int count = 1;
        Vec3 step;
        Vec3 turn;

        void Describe(Fields& fields);
    };
    struct Ring {
        int count = 1;
        std::string axis = "y";
        float arc = 360;

        void Describe(Fields& fields);
    };
    struct Scatter {
        int count = 1;
        Vec3 area;
        int seed = 1;
        Between<float> scale{1};
        Vec3 turn{0, 180, 0};

        void Describe(Fields& fields);
    };
    /// One repeat, or a list of them.
    struct Repeats : std::vector<Repeat> {};
    friend struct FieldTraits<Repeats>;

    Repeats _repeats;
    std::optional<Ring> _ring;
    std::optional<Scatter> _scatter;
    std::string _mirror;
};

}  // namespace pelto
