#pragma once

#include <deque>

#include "platform/scene/Component.h"

namespace pelto {

/// The endless strip of ground. Its tiles, the children with `PlatformBounds`, are moved or copied to wherever the
/// camera looks.
class GroundPlatform final : public Component {
public:
    Ref<SceneObject> castleSpot;     ///< Shown under the castle.
    Ref<SceneObject> trebuchetSpot;  ///< Shown under the launcher.
    Ref<SceneObject> groundQuad;     ///< Follows the castle.
    Ref<SceneObject> particles;      ///< Follows the castle; optional.

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

    void Init();
    void AdjustCastleSpot(const Vec3& position);
    void AdjustTrebuchetSpot(const Vec3& position);

private:
    struct Tile {
        Ref<SceneObject> object;
        float halfWidth;

        float X() const { return object->Position().x; }
    };

    void CheckGround(float centre, float width);
    void CoverLeft(float left, float right);
    void CoverRight(float left, float right);
    /// Append or prepend one more set of tiles.
    void RecreateFromLeft();
    void RecreateFromRight();
    void Append(Tile tile);
    void Prepend(Tile tile);
    Tile Copy(const Tile& tile);
    static void ResetAlpha(SceneObject& tile);

    std::deque<Tile> _list;  ///< From left to right, each touching the next.
    size_t _originalItemsCount = 0;
};

}  // namespace pelto
