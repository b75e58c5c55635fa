#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace pelto {

/// A JSON value. Members keep their order and integers all their 64 bits. Asking for the wrong kind gives an empty
/// answer.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    /// Kept as the shortest decimal that reads back as the same float.
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string text);
    Json(Array items);
    Json(Object members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Nothing for text that is not JSON or is nested absurdly deep; `error` then says why. Comments are allowed.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    /// On one line, or indented. A non-finite number is written as null.
    std::string Dump(bool pretty = false) const;

    bool IsNull() const { return _value.index() == 0; }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Object>(_value); }

    bool AsBool(bool fallback = false) const;
    std::int64_t AsInteger(std::int64_t fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    const std::string& AsString() const;
    const Array& Items() const;
    const Object& Members() const;

    /// Where an object names a member twice, at any depth, such as "levels[2].name"; nothing when none does. Reading
    /// finds only the first of the two, and the other may be the one that counts.
    std::optional<std::string> RepeatedMember() const;

    const Json* Find(std::string_view key) const;
    /// Null when there is no such member.
    const Json& operator[](std::string_view key) const;
    /// Adds or replaces a member, first making the value an object if it is not one.
    void Set(std::string_view key, Json value);
    /// Appends an item, first making the value an array if it is not one.
    void Push(Json item);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};

}  // namespace pelto
