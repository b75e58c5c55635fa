#pragma once

#include <string>
#include <vector>

#include "platform/data/Fields.h"

namespace pelto {

/// Stores a bare list as a record with the one key "Items".
template <class T>
struct JsonHelper {
    std::vector<T> Items;

    void Describe(Fields& fields) { fields("Items", Items); }

    static std::vector<T> FromJson(std::string_view text) {
        JsonHelper wrapper;
        ReadRecord(text, wrapper);
        return std::move(wrapper.Items);
    }

    static std::string ToJson(std::vector<T> items, bool prettyPrint = false) {
        return pelto::ToJson(JsonHelper{std::move(items)}).Dump(prettyPrint);
    }
};

}  // namespace pelto
