#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

namespace pelto::maker {

/// Something wrong in a source text, and the line it is on.
struct SourceError : std::runtime_error {
    SourceError(int line, const std::string& message) : std::runtime_error(message), line(line) {}

    int line;
};

/// One line of a source text: a leading word, its terms, and the lines indented under it.
///
/// Every accessor ticks off the terms that it understood, so whatever is left over afterwards is a mistake, and
/// `RejectUnread` reports it along with the terms that this line could have taken.
class Statement {
public:
    struct Term {
        enum class Kind { Bare, Quoted, Option };

        Kind kind = Kind::Bare;
        std::string key;
        std::string value;
        mutable bool read = false;
    };

    int line = 0;
    std::string word;
    std::string name;  ///< Given as `@name`.
    std::vector<Term> terms;
    std::vector<Statement> children;

    bool Flag(std::string_view flag) const;
    /// The first of `flags` that the line carries.
    std::optional<size_t> FlagAmong(const std::vector<std::string_view>& flags) const;

    std::optional<std::string> Text(std::string_view key) const;
    std::vector<std::string> List(std::string_view key) const;
    std::optional<float> Number(std::string_view key) const;
    float Number(std::string_view key, float fallback) const { return Number(key).value_or(fallback); }
    std::optional<float> Size(std::string_view key) const;
    float Size(std::string_view key, float fallback) const { return Size(key).value_or(fallback); }
    int Count(std::string_view key, int fallback) const;
    std::optional<Vec3> Vector(std::string_view key) const;

    /// The terms without a key, in written order.
    std::vector<std::string> Words() const;
    std::vector<float> Numbers() const;
    std::optional<std::string> Quoted() const;

    float ToNumber(const std::string& text) const;
    static bool IsNumber(const std::string& text);
    /// The position of `text` among `names`; fails with the list when it is not there.
    size_t Choose(std::string_view text, const std::vector<std::string_view>& names) const;

    [[noreturn]] void Fail(const std::string& message) const;
    void RejectChildren() const;
    void RejectUnread() const;

private:
    void NoteAsked(std::string term) const;

    mutable std::vector<std::string> _asked;
};

}  // namespace pelto::maker
