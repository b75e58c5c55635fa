#pragma once

#include "platform/data/Fields.h"

namespace pelto {

/// A world pose, with the scale relative to the parent.
struct TransformJsonData {
    Vec3 position;
    Quat rotation{0, 0, 0, 0};
    Vec3 localScale;
    bool _garbled = false;  ///< Some of it could not be read, so it is not the pose that its author meant.

    void Describe(Fields& fields);
    void Deserialize(SceneObject& object) const;
    void Serialize(const SceneObject& object);
    TransformJsonData Clone() const { return *this; }
};

template <>
struct FieldTraits<TransformJsonData> {
    static void Read(TransformJsonData& value, const Json& json, ReadContext& context);
    static Json Write(const TransformJsonData& value);
};

}  // namespace pelto
