#pragma once

#include "platform/scene/SceneObject.h"

namespace pelto {

class CastleBlock;

/// One tile of a composite block: the copy that is shown, and the inactive block that replaces it at the crush. The two
/// always have the same local pose. In an empty slot both are null, and nothing done to it has any effect.
struct CompositeTile {
    Ref<SceneObject> meshObject;
    Ref<CastleBlock> castleBlock;

    bool IsWhole() const { return meshObject && castleBlock; }
    void Place(const Vec3& position) const;
    void Scale(const Vec3& scale) const;
    void Turn(const Vec3& euler) const;
    /// Gives it that vertical scale, at which it is `height` high, and stands it on `floor`. Returns the level of its
    /// top.
    float Stack(float heightScale, float height, float floor) const;
    void Destroy();

private:
    std::vector<SceneObject*> Objects() const;
};

}  // namespace pelto
