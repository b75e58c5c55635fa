/*
 * Converts between JSON and the plain field types. `PlainField` forwards to the `Read` or `Write`
 * overload for its type; vectors, quaternions and colours share `ReadChannels` and
 * `WriteChannels`. Readers check the JSON through the `ReadContext`, and mostly leave the value as
 * it was when a check fails, so defaults survive a bad file. Enumerations are handled apart, by
 * their list of names.
 */
#include "platform/data/FieldTraits.h"

#include <limits>

namespace pelto {
namespace {

bool IsFloat(const Json& json) {
    // Doubles pass through this check too, so they are held to a float's range.
    return json.IsNumber() && std::abs(json.AsDouble()) <= std::numeric_limits<float>::max();
}

bool IsWholeNumber(const Json& json) {
    // 3.0 counts as whole, 2.5 does not.
    return json.IsInteger() || (json.IsNumber() && static_cast<double>(json.AsInteger()) == json.AsDouble());
}

/// Reads {"x": 1, "y": 2} or [1, 2] into `values`, which `keys` names with a letter each.
void ReadChannels(std::span<float* const> values, std::string_view keys, const Json& json, ReadContext& context) {
    if (!context.Expect(json.IsObject() || (json.IsArray() && json.Items().size() == values.size()),
                        values.size() == 2   ? "2 numbers"
                        : values.size() == 3 ? "3 numbers"
                                             : "4 numbers")) {
        return;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A key missing from an object leaves its channel alone: {"y": 5} read into (1, 2, 3)
        // gives (1, 5, 3). A list must have the full length.
        if (const Json* channel = json.IsArray() ? &json.Items()[i] : json.Find(keys.substr(i, 1))) {
            FromJson(*channel, *values[i], context);
        }
    }
}

Json WriteChannels(std::span<const float> values, std::string_view keys) {
    Json::Object members;
    for (std::size_t i = 0; i < values.size(); ++i) {
        members.emplace_back(keys.substr(i, 1), values[i]);
    }
    return members;
}

void Read(bool& value, const Json& json, ReadContext& context) {
    context.Expect(json.IsBool(), "true or false");
    value = json.AsBool(value);
}

template <OneOf<int, std::int64_t> T>
void Read(T& value, const Json& json, ReadContext& context) {
    // The range check comes before the cast: 3000000000 is refused for an `int` but fits the
    // 64-bit type.
    if (context.Expect(IsWholeNumber(json) && std::in_range<T>(json.AsInteger()), "a whole number")) {
        value = static_cast<T>(json.AsInteger());
    }
}

template <std::floating_point T>
void Read(T& value, const Json& json, ReadContext& context) {
    if (context.Expect(IsFloat(json), "a number")) {
        value = static_cast<T>(json.AsDouble());
    }
}

void Read(std::string& value, const Json& json, ReadContext& context) {
    // Null is passed over without a complaint and keeps the present text.
    if (!json.IsNull() && context.Expect(json.IsString(), "a text")) {
        value = json.AsString();
    }
}

void Read(Json& value, const Json& json, ReadContext&) {
    value = json;
}

template <int Size>
void Read(glm::vec<Size, float>& value, const Json& json, ReadContext& context) {
    // One number fills all channels, so 2 reads as (2, 2, 2).
    if (IsFloat(json)) {
        value = glm::vec<Size, float>(json.AsFloat());
        return;
    }
    std::array<float*, Size> channels;
    for (int i = 0; i < Size; ++i) {
        channels[i] = &value[i];
    }
    ReadChannels(channels, "xyzw", json, context);
}

void Read(Quat& value, const Json& json, ReadContext& context) {
    // Three items are Euler angles in degrees, as in [0, 90, 0]; otherwise the four components are
    // read, with `w` last.
    if (json.Items().size() == 3) {
        Vec3 degrees;
        Read(degrees, json, context);
        value = FromEuler(degrees);
    } else {
        ReadChannels(std::array{&value.x, &value.y, &value.z, &value.w}, "xyzw", json, context);
    }
}

void Read(Color& value, const Json& json, ReadContext& context) {
    if (!json.IsString()) {
        const std::array channels{&value.r, &value.g, &value.b, &value.a};
        // A list of three leaves alpha as it was.
        ReadChannels(std::span(channels).first(json.Items().size() == 3 ? 3 : 4), "rgba", json, context);
    } else if (const auto color = Color::Parse(json.AsString()); context.Expect(color.has_value(), "a colour")) {
        value = *color;
    }
}

// Also serves booleans, numbers and texts, which have no overload of their own and convert to
// `Json` on the way in.
Json Write(const Json& value) {
    return value;
}

template <int Size>
Json Write(const glm::vec<Size, float>& value) {
    return WriteChannels({&value.x, Size}, "xyzw");
}

Json Write(const Quat& value) {
    return WriteChannels(std::array{value.x, value.y, value.z, value.w}, "xyzw");
}

Json Write(const Color& value) {
    return WriteChannels(std::array{value.r, value.g, value.b, value.a}, "rgba");
}

}  // namespace

template <class T>
void PlainField<T>::Read(T& value, const Json& json, ReadContext& context) {
    // The qualifier is needed: a bare `Read` would find this member and not the overloads above.
    pelto::Read(value, json, context);
}

template <class T>
Json PlainField<T>::Write(const T& value) {
    return pelto::Write(value);
}

// The member bodies are in this source file, so a further type needs a line here as well as its
// `Read` and, unless it converts to `Json`, its `Write`.
template struct PlainField<bool>;
template struct PlainField<int>;
template struct PlainField<std::int64_t>;
template struct PlainField<float>;
template struct PlainField<double>;
template struct PlainField<std::string>;
template struct PlainField<Vec2>;
template struct PlainField<Vec3>;
template struct PlainField<Vec4>;
template struct PlainField<Quat>;
template struct PlainField<Color>;
template struct PlainField<Json>;

void ReadEnum(int& value, std::string_view names, const Json& json, ReadContext& context) {
    const std::vector<std::string_view> list = Split(names, ' ');
    // An unknown name gives the length of the list, and -1 is the fallback for a number; both fail
    // the range check. With "Left Right", "Right" gives 1 and "Up" gives 2, which is refused.
    const std::int64_t index =
        json.IsString() ? std::ranges::find(list, json.AsString()) - list.begin() : json.AsInteger(-1);
    if (index >= 0 && index < std::ssize(list)) {
        value = static_cast<int>(index);
    } else {
        context.Complain(Concat("expected one of: ", names));
    }
}

std::string_view EnumNameAt(std::string_view names, int value) {
    const std::vector<std::string_view> list = Split(names, ' ');
    // The result points into `names`, which must outlive it; a number outside the list gives an
    // empty name.
    return value >= 0 && value < std::ssize(list) ? list[value] : "";
}

}  // namespace pelto
