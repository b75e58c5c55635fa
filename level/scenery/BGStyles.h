#pragma once

#include "level/file/LevelBGType.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace pelto {

/// What decorations are made of in each landscape. Both lists are in the order of `LevelBGType`; beyond them is null.
class BGStyles final : public Component {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    Materials materials;
    Materials special_materials;

    void Describe(Fields& fields) override {
        fields("materials", materials);
        fields("special_materials", special_materials);
    }

    std::shared_ptr<Material> GetMaterialByBGType(LevelBGType bg) const { return At(materials, bg); }
    std::shared_ptr<Material> GetSpecialMaterialByBGType(LevelBGType bg) const { return At(special_materials, bg); }

private:
    static std::shared_ptr<Material> At(const Materials& list, LevelBGType bg) {
        const auto index = static_cast<std::size_t>(bg);
        return index < list.size() ? list[index] : nullptr;
    }
};

}  // namespace pelto
