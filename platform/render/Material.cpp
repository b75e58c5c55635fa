/*
 * Reads materials through the field list that they describe; a file goes through the strict JSON
 * reader, which comes back to the JSON function here.
 */
#include "platform/render/Material.h"

#include "platform/render/JsonResource.h"

namespace pelto {

std::shared_ptr<Material> Material::FromFile(const std::filesystem::path& file) {
    return ReadJsonResource<Material>(file);
}

std::shared_ptr<Material> Material::FromJson(const Json& json, ReadContext& context) {
    auto material = std::make_shared<Material>();
    // Qualified, because within the class the plain name finds the member, which hides the free
    // function that fills an existing object.
    pelto::FromJson(json, *material, context);
    return material;
}

const Material& Material::Plain() {
    // Made at the first call and kept until the program ends, so references to it stay valid.
    static const Material plain;
    return plain;
}

void Material::Describe(Fields& fields) {
    fields("color", color);
    fields("emission", emission);
    fields("pattern", pattern);
    fields("patternScale", patternScale);
    fields("gloss", gloss);
    fields("unlit", unlit);
    fields("fog", fog);
    fields("doubleSided", doubleSided);
    fields("additive", additive);
}

}  // namespace pelto
