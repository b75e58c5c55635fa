/*
 * Turns boxes by Euler angles and reads the result back as sizes along the axes.
 */
#include "castle/blocks/BlockSizeFitter.h"

namespace pelto::BlockSizeFitter {

Vec3 CalcRotatedBox(const Vec3& size, const Vec3& euler) {
    return Bounds::Around({}, size).Transformed(glm::mat4_cast(FromEuler(euler))).Size();
}

Vec3 ConvertToIdentityScale(const Vec3& scale, const Vec3& euler) {
    // Three different lengths tell the axes apart. A quarter turn about z makes the probe measure
    // (2, 1, 3), so local x takes scale.y and local y takes scale.x.
    constexpr Vec3 Probe{1, 2, 3};
    constexpr float Tolerance = 0.01f;
    const Vec3 turned = CalcRotatedBox(Probe, euler);
    Vec3 local;
    for (int worldAxis = 0; worldAxis < 3; ++worldAxis) {
        for (int localAxis = 0; localAxis < 3; ++localAxis) {
            if (std::abs(turned[worldAxis] - Probe[localAxis]) < Tolerance) {
                local[localAxis] = scale[worldAxis];
            }
        }
    }
    return local;
}

}  // namespace pelto::BlockSizeFitter
