/*
 * Builds a material record from a JSON file, optionally on top of another record. FromFile gathers
 * the file's own fields and copies the base, then reads those fields over the copy, so they win
 * wherever "extends" stands in the file. Only a file that yields no JSON gives null; other
 * problems are logged and the record is still returned.
 */
#include "castle/blocks/BlockMaterialInfo.h"

#include "platform/render/Material.h"

namespace pelto {

std::shared_ptr<BlockMaterialInfo> BlockMaterialInfo::FromFile(const std::filesystem::path& file) {
    const std::optional<Json> json = Resources::ReadJsonFile(file);
    if (!json) {
        return nullptr;
    }
    ReadContext context;
    context.strict = true;
    auto info = std::make_shared<BlockMaterialInfo>();
    // Kept apart until the loop ends, because copying the base overwrites the whole record.
    Json own = Json::Object();
    for (const auto& [key, value] : json->Members()) {
        if (key != "extends") {
            own.Set(key, value);
        } else if (const auto base = Resources::Named<BlockMaterialInfo>(value.AsString())) {
            *info = *base;
        } else {
            // The record then keeps its defaults for whatever the file leaves out.
            context.Complain("it extends an unknown record");
        }
    }
    FromJson(own, *info, context);
    context.LogProblems(file.string());
    return info;
}

void BlockMaterialInfo::Describe(Fields& fields) {
    fields("material", material);
    fields("physicsMaterial", physicsMaterial);
    fields("density", density);
    fields("durability", durability);
    fields("throwChunkAtCameraChance", throwChunkAtCameraChance);
    fields("cameraShakeStrength", cameraShakeStrength);
    fields("unbreakable", unbreakable);
    fields("fracture", fracture);
    fields("crushParticleSystem", crushParticleSystem);
    fields("nightCrushParticleSystem", nightCrushParticleSystem);
    fields("scorePrefab", scorePrefab);
    fields("renderInteriorMaterial", renderInteriorMaterial);
    fields("renderDarkInteriorMaterial", renderDarkInteriorMaterial);
    fields("tone1Material", tone1Material);
    fields("tone2Material", tone2Material);
}

}  // namespace pelto
