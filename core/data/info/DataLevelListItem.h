#pragma once

#include <string>

namespace pelto {

class Fields;

/// What the map needs to know of a level without reading its file.
struct DataLevelListItem {
    std::string name;  ///< Also the name of its file.
    int sublevelCount = 1;
    bool score_level = false;
    bool has_gift_box = false;
    bool includedInBuild = false;  ///< Only these levels have a number and a place on the map.

    void Describe(Fields& fields);
};

}  // namespace pelto
