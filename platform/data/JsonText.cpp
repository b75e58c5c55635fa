/*
 * Converts between text and Json by way of nlohmann's library. Parse feeds the parser's events to
 * a Builder, which keeps a stack of open containers and hands each finished value to the one
 * around it, until the outermost lands in the result. Dump goes the other way, copying the whole
 * tree into a library value that then writes itself.
 */
#include <nlohmann/json.hpp>

#include "platform/data/Json.h"

namespace pelto {
namespace {

using Library = nlohmann::ordered_json;

/// Deeper text is refused: walking or freeing it could overflow the stack.
constexpr std::size_t MaxDepth = 100;

/// Builds a `Json` from the parser's events.
class Builder final : public nlohmann::json_sax<Library> {
public:
    Json result;
    std::string error;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        // 5 stays an integer, while 9223372036854775808, one above the largest int64, becomes a
        // double.
        return Add(std::in_range<std::int64_t>(value) ? Json(static_cast<std::int64_t>(value))
                                                      : static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        // The value comes in a later event, so null holds its place until Add fills it. Repeated
        // names are both kept, for RepeatedMember to find.
        _open.back().members.emplace_back(std::move(name), Json());
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& exception) override {
        constexpr std::size_t LongestMessage = 200;
        const std::string_view message = exception.what();
        // Cuts the library's bracketed tag, which ends at the first space. Without a space, npos +
        // 1 wraps to 0 and the message keeps its start.
        error = message.substr(message.find(' ') + 1, LongestMessage);
        return false;
    }

private:
    struct Container {
        bool isObject;
        Json::Array items;
        Json::Object members;
    };

    bool Add(Json value) {
        if (_open.empty()) {
            result = std::move(value);
        } else if (_open.back().isObject) {
            _open.back().members.back().second = std::move(value);
        } else {
            _open.back().items.push_back(std::move(value));
        }
        return true;
    }

    bool Open(bool isObject) {
        // The hundredth container still opens, the next is refused. Returning false ends the parse
        // without a parse_error event, so this message stands.
        if (_open.size() == MaxDepth) {
            error = "nested too deeply";
            return false;
        }
        _open.push_back({isObject});
        return true;
    }

    bool Close() {
        Container closed = std::move(_open.back());
        // Popped before Add, which must see the parent on top: in [{"a": 2}] the closed object
        // goes into the list's items, and the closed list into the result.
        _open.pop_back();
        return Add(closed.isObject ? Json(std::move(closed.members)) : Json(std::move(closed.items)));
    }

    std::vector<Container> _open;
};

Library ToLibrary(const Json& json) {
    if (json.IsArray()) {
        // Starts as an array, since an empty list would otherwise come out as null.
        Library items = Library::array();
        for (const Json& item : json.Items()) {
            items.push_back(ToLibrary(item));
        }
        return items;
    }
    if (json.IsObject()) {
        Library members = Library::object();
        for (const auto& [key, member] : json.Members()) {
            members[key] = ToLibrary(member);
        }
        return members;
    }
    if (json.IsNumber()) {
        return json.IsInteger() ? Library(json.AsInteger()) : Library(json.AsDouble());
    }
    return json.IsString() ? Library(json.AsString()) : json.IsBool() ? Library(json.AsBool()) : Library();
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    Builder builder;
    if (Library::sax_parse(text, &builder, Library::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true)) {
        return std::move(builder.result);
    }
    if (error) {
        *error = builder.error;
    }
    return std::nullopt;
}

std::string Json::Dump(bool pretty) const {
    // Bytes that are not valid UTF-8 are replaced, where the library would by default throw; other
    // non-ASCII text is written unescaped.
    return ToLibrary(*this).dump(pretty ? 2 : -1, ' ', false, Library::error_handler_t::replace);
}

}  // namespace pelto
