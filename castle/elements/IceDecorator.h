#pragma once

#include <memory>
#include <vector>

#include "castle/blocks/ICrushListener.h"
#include "platform/scene/Component.h"

namespace pelto {

class CastleBlock;
class Chunk;
class Material;
class MeshRenderer;

/// The ice on one block. It makes the block so brittle that almost any knock shatters it, stops whatever moves or
/// burns on it, and passes on to its pieces. It never melts, and a block that fire thaws stays as brittle as it was.
class IceDecorator final : public Component, public ICrushListener {
public:
    enum class IceDecoratorState { None, Frozen };

    /// The block counts as frozen at once; the rest follows before the next update.
    static void Freeze(CastleBlock* block);
    static void Unfreeze(CastleBlock* block);
    static void FreezeChunks(const std::vector<Ref<Chunk>>& chunks);

    void OnStart() override;
    void OnCrushed() override;

    void DestroyDecorator();

private:
    struct MaterialRecord {
        Ref<MeshRenderer> renderer;
        int index;
        std::shared_ptr<Material> mat;
    };

    void Freeze();
    void MakeBrittle();
    void StopUnitAnimations();
    void ExtinguishFireSources();
    void SetIceMaterial();
    void RestoreMaterials();
    void StopMotors();

    IceDecoratorState _state = IceDecoratorState::None;
    Ref<CastleBlock> _block;
    std::vector<MaterialRecord> _original_mats;
};

}  // namespace pelto
