#pragma once

#include "battle/touch/ITappable3D.h"
#include "platform/scene/Component.h"

namespace pelto {

class BlockMaterialInfo;
class Chunk;
class Material;

/// A button in the world that bursts into pieces when it is tapped.
class CrushableButton final : public Component, public ITappable3D {
public:
    std::shared_ptr<Material> renderMaterial;
    std::shared_ptr<Material> renderInteriorMaterial;
    std::shared_ptr<BlockMaterialInfo> info;  ///< Decides how it is cut.
    float force = 1000;
    float radius = 100;
    Template effect;
    std::vector<Handler> OnTap;

    void Describe(Fields& fields) override;

    void OnTap3D(const Vec3& point) override;

    bool HasBeenCrushed() const { return _crushed; }
    void Crush(const Vec3& world_point);
    void Touch();
    void ScheduleColorReset();
    void ResetColor();
    /// The pieces stay where they fell until the map is left.
    void DestroyButton() {}

private:
    void InitChunk(Chunk& chunk, const Vec3& blast) const;
    void Glow(const Color& color) const;

    bool _crushed = false;
};

}  // namespace pelto
