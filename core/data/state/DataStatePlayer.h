#pragma once

#include <string>

namespace pelto {

class Fields;

/// Who a player is, and their rank.
struct DataStatePlayer {
    std::string ID;
    int rawXP = 0;  ///< Experience collected within the current rank.
    int level = 0;  ///< The rank, from 0.
    std::string name = "Varnholt";

    void Describe(Fields& fields);
};

}  // namespace pelto
