#pragma once

#include "platform/data/Fields.h"

namespace pelto {

/// Two values to pick between at random. In JSON, one value or a list of two.
template <class T>
struct Between {
    T min{};
    T max{};

    Between() = default;
    Between(const T& only) : min(only), max(only) {}
    Between(const T& low, const T& high) : min(low), max(high) {}
};

template <class T>
struct FieldTraits<Between<T>> {
    static void Read(Between<T>& value, const Json& json, ReadContext& context) {
        const bool pair = json.Items().size() == 2;
        FromJson(pair ? json.Items()[0] : json, value.min, context);
        FromJson(pair ? json.Items()[1] : json, value.max, context);
    }
    static Json Write(const Between<T>& value) { return Json::Array{ToJson(value.min), ToJson(value.max)}; }
};

}  // namespace pelto
