/*
 * Holds a JSON value as one variant and answers a question of the wrong kind with the caller's
 * fallback or a shared empty value. Lookups go through the members in order, so the first of two
 * equal names wins, and RepeatedMember finds such pairs. Set and Push change the value in place,
 * turning it into a container when needed.
 */
#include "platform/data/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/base/Text.h"

namespace pelto {
namespace {

// Widening 0.1f directly gives 0.10000000149..., so the float goes through its shortest text,
// "0.1", and is read back as the double 0.1.
double ShortestDecimal(float value) {
    char text[32];
    double widened = value;
    std::from_chars(text, std::to_chars(text, std::end(text), value).ptr, widened);
    return widened;
}

template <class T, class Variant>
const T& HeldOrEmpty(const Variant& value) {
    static const T empty;
    const T* held = std::get_if<T>(&value);
    return held ? *held : empty;
}

/// "cards" and "[2].type" make "cards[2].type".
std::string PlaceWithin(std::string_view outer, std::string_view inner) {
    return Concat(outer, inner.starts_with('[') ? "" : ".", inner);
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(int value) : _value(std::int64_t{value}) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(float value) : _value(ShortestDecimal(value)) {}
Json::Json(double value) : _value(value) {}
// Without this overload a literal would turn into a bool, since that conversion from a pointer
// beats the one to std::string.
Json::Json(const char* text) : _value(std::string(text)) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Object members) : _value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

bool Json::AsBool(bool fallback) const {
    return IsBool() ? std::get<bool>(_value) : fallback;
}

std::int64_t Json::AsInteger(std::int64_t fallback) const {
    if (IsInteger()) {
        return std::get<std::int64_t>(_value);
    }
    constexpr double Limit = 9e18;
    // Limit doubles as the fallback, so a value that is no number fails the test below, as do NaN
    // and anything too large for 64 bits. 2.9 becomes 2.
    const double number = AsDouble(Limit);
    return std::abs(number) < Limit ? static_cast<std::int64_t>(number) : fallback;
}

double Json::AsDouble(double fallback) const {
    return IsInteger()  ? static_cast<double>(std::get<std::int64_t>(_value))
           : IsNumber() ? std::get<double>(_value)
                        : fallback;
}

float Json::AsFloat(float fallback) const {
    const double number = AsDouble(fallback);
    // The cast is made only within the range of a float; 1e300, infinity and NaN give the
    // fallback.
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : fallback;
}

const std::string& Json::AsString() const {
    return HeldOrEmpty<std::string>(_value);
}

const Json::Array& Json::Items() const {
    return HeldOrEmpty<Array>(_value);
}

const Json::Object& Json::Members() const {
    return HeldOrEmpty<Object>(_value);
}

std::optional<std::string> Json::RepeatedMember() const {
    std::vector<std::string_view> names;
    names.reserve(Members().size());
    // Inner values come first, so a repeat deep inside is reported before one among these names.
    for (const auto& [name, value] : Members()) {
        names.push_back(name);
        if (std::optional<std::string> inner = value.RepeatedMember()) {
            return PlaceWithin(name, *inner);
        }
    }
    // Sorted rather than looked up one by one: a damaged file can hold an object of a million members.
    std::ranges::sort(names);
    // b, a, b sorts to a, b, b, which puts equal names side by side.
    if (const auto twice = std::ranges::adjacent_find(names); twice != names.end()) {
        return std::string(*twice);
    }
    for (std::size_t index = 0; index < Items().size(); ++index) {
        if (std::optional<std::string> inner = Items()[index].RepeatedMember()) {
            return PlaceWithin(Concat('[', index, ']'), *inner);
        }
    }
    return std::nullopt;
}

const Json* Json::Find(std::string_view key) const {
    for (const auto& [name, value] : Members()) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    static const Json null;
    const Json* member = Find(key);
    return member ? *member : null;
}

void Json::Set(std::string_view key, Json value) {
    // A replaced member keeps its place in the order. Anything but an object has no members to
    // find, and its old value is dropped below.
    if (const Json* member = Find(key)) {
        *const_cast<Json*>(member) = std::move(value);
        return;
    }
    (IsObject() ? std::get<Object>(_value) : _value.emplace<Object>()).emplace_back(key, std::move(value));
}

void Json::Push(Json item) {
    (IsArray() ? std::get<Array>(_value) : _value.emplace<Array>()).push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    // Kind and order count: 1 differs from 1.0, and objects with the same members in another order
    // are unequal.
    return _value == other._value;
}

}  // namespace pelto
