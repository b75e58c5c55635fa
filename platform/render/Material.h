#pragma once

#include "platform/data/Fields.h"
#include "platform/render/Pattern.h"

namespace pelto {

/// The finish of a mesh. Its values travel with each instance, so objects with different materials still share a draw
/// call, as long as they agree on being see-through and double-sided.
class Material final : public Resource {
public:
    static constexpr std::string_view Folder = "Materials";
    static std::shared_ptr<Material> FromFile(const std::filesystem::path& file);
    static std::shared_ptr<Material> FromJson(const Json& json, ReadContext& context);
    /// Plain white, which shows a mesh in its own colours.
    static const Material& Plain();

    Color color;                      ///< Multiplies the mesh's. Alpha below 1 makes it see-through.
    Color emission = Color::Black();  ///< Added whatever the light.
    Pattern pattern = Pattern::None;
    float patternScale = 1;
    float gloss = 0;  ///< From 0, matt paint, to 1, polished metal.
    bool unlit = false;
    bool fog = true;
    bool doubleSided = false;
    bool additive = false;

    void Describe(Fields& fields);
};

}  // namespace pelto
