#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class MeshRenderer;

/// The edge by which a cloth is held: a flag's at its pole, or a banner's at its bar.
enum class ClothPin { Left, Top };
constexpr std::string_view EnumNames(ClothPin) {
    return "Left Top";
}

/// A flag or banner that flutters and trails behind its object, whose origin is the middle of the pinned edge. It gives
/// the object's `MeshRenderer` a mesh, adding a renderer if there is none. It is only for the eye.
class Cloth final : public Component {
public:
    Vec2 size{1.6f, 1};
    ClothPin pin = ClothPin::Left;
    Color color{0.82f, 0.27f, 0.18f};
    std::optional<Color> stripe;  ///< Runs down the middle, away from the pinned edge.
    float notch = 0;              ///< The share of its length cut out for a swallow tail; negative makes a point.
    float taper = 1;              ///< The free edge's size against the pinned one's; 0 is a pennant.
    Vec3 wind{14, 0, 0};          ///< World units a second squared. Around 2 suits a hanging banner.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    struct Knot {
        Vec3 rest;  ///< Local.
        Vec3 position;
        Vec3 previous;
    };

    Vec3 RestPoint(int along, int across) const;
    void BuildMesh();
    void Spread();
    void Step();
    void Tighten(const Knot& held, Knot& free, const Mat4& toWorld, float give) const;
    void UpdateMesh();

    Ref<MeshRenderer> _renderer;
    std::vector<Knot> _knots;
    float _time = 0;
    float _unsimulated = 0;
    bool _spread = false;
};

}  // namespace pelto
