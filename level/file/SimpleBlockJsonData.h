#pragma once

#include <string>

#include "level/file/TransformJsonData.h"

namespace pelto {

class BlockPrototype;

/// Any placed object. A record creates nothing: `Deserialize` writes it onto an object that the loader has made.
struct SimpleBlockJsonData {
    int id = 0;              ///< One lookup serves the whole level, and a later object replaces an earlier one in it.
    std::string prefabName;  ///< A template in "Blocks".
    TransformJsonData transform;

    void Describe(Fields& fields);
    void Deserialize(SceneObject& object) const;
};

struct BGDecorJsonData : SimpleBlockJsonData {
    bool animate_skew = true;  ///< It sways in the wind.

    void Describe(Fields& fields);
    void Deserialize(SceneObject& object) const;
};

struct BlockPrototypeJsonData {
    Vec3 divisions;  ///< A composite's size in tiles.

    void Describe(Fields& fields);
    void Deserialize(BlockPrototype& prototype) const;
};

struct BlockJsonData : SimpleBlockJsonData {
    BlockPrototypeJsonData blockPrototype;

    void Describe(Fields& fields);
    void Deserialize(SceneObject& object) const;
};

}  // namespace pelto
