/*
 * Answers questions about one parsed statement and keeps account of what was asked. An accessor
 * marks the terms it took as `read`, and those that look for a flag, a key or a quoted text also
 * note it in `_asked`. `RejectUnread` turns both records into an error message, so it has to run
 * after the last accessor. Both are mutable, which makes even the const accessors change the
 * statement. Bad values end in `Fail`, which throws with the statement's own line.
 */
#include "tools/levels/source/Statement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace pelto::maker {
namespace {

constexpr float SmallestSize = 0.1f;
constexpr float LargestSize = 200;
constexpr int LargestCount = 60;

std::optional<float> ParseNumber(const std::string& text) {
    float number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // The whole text has to be a number: `3m` stops before its end and is refused, as is an empty
    // text. `inf` and `nan` do parse, so they are turned away separately.
    if (error != std::errc() || end != last || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

template <class Words>
std::string Joined(const Words& words) {
    std::string joined;
    for (const auto& word : words) {
        joined.append(joined.empty() ? "" : " ").append(word);
    }
    return joined;
}

}  // namespace

bool Statement::Flag(std::string_view flag) const {
    // Noted before the search, so that the hint in `RejectUnread` lists the flag even when the
    // line lacks it.
    NoteAsked(std::string(flag));
    for (const Term& term : terms) {
        if (term.kind == Term::Kind::Bare && term.value == flag) {
            // Only the first match is ticked off, so a flag written twice leaves its second copy
            // for `RejectUnread`.
            term.read = true;
            return true;
        }
    }
    return false;
}

// The order of `flags` decides, not the order on the line. The search stops at the first hit, so
// with `red` and `blue` both written, `blue` stays unread.
std::optional<size_t> Statement::FlagAmong(const std::vector<std::string_view>& flags) const {
    for (size_t i = 0; i < flags.size(); ++i) {
        if (Flag(flags[i])) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Statement::Text(std::string_view key) const {
    NoteAsked(std::string(key) + "=");
    for (const Term& term : terms) {
        if (term.kind == Term::Kind::Option && term.key == key) {
            term.read = true;
            return term.value;
        }
    }
    return std::nullopt;
}

// A missing key and an empty value both give an empty list. An empty item between two commas is
// kept: `a,,b` has three.
std::vector<std::string> Statement::List(std::string_view key) const {
    std::vector<std::string> items;
    std::istringstream stream(Text(key).value_or(""));
    for (std::string item; std::getline(stream, item, ',');) {
        items.push_back(item);
    }
    return items;
}

std::optional<float> Statement::Number(std::string_view key) const {
    const auto text = Text(key);
    return text ? std::optional(ToNumber(*text)) : std::nullopt;
}

std::optional<float> Statement::Size(std::string_view key) const {
    const auto size = Number(key);
    // Both ends are allowed. The limit is a float like the parsed number, so a written `0.1`
    // compares equal to it. A caller's fallback does not pass through this check.
    if (size && (*size < SmallestSize || *size > LargestSize)) {
        Fail(std::string(key) + "= must be between 0.1 and 200");
    }
    return size;
}

int Statement::Count(std::string_view key, int fallback) const {
    const auto count = Number(key);
    // The range is checked ahead of the cast to `int`, and comparing with the floor refuses
    // fractions: 2.5 differs from 2.
    if (count && (*count < 1 || *count > LargestCount || *count != std::floor(*count))) {
        Fail(std::string(key) + "= must be a whole number from 1 to " + std::to_string(LargestCount));
    }
    return count ? static_cast<int>(*count) : fallback;
}

std::optional<Vec3> Statement::Vector(std::string_view key) const {
    const auto items = List(key);
    if (items.empty()) {
        return std::nullopt;
    }
    if (items.size() != 3) {
        Fail(std::string(key) + "= takes three numbers, as in 1,2,3");
    }
    return Vec3(ToNumber(items[0]), ToNumber(items[1]), ToNumber(items[2]));
}

// Takes whatever bare terms are still unread, so flags must be asked for first or they come back
// as words. A second call finds nothing.
std::vector<std::string> Statement::Words() const {
    std::vector<std::string> words;
    for (const Term& term : terms) {
        if (term.kind == Term::Kind::Bare && !term.read) {
            term.read = true;
            words.push_back(term.value);
        }
    }
    return words;
}

// Unlike `Words`, this ignores `read` and gives the same numbers on each call. Call it before
// `Words`, which would otherwise return the numbers as well.
std::vector<float> Statement::Numbers() const {
    std::vector<float> numbers;
    for (const Term& term : terms) {
        if (term.kind == Term::Kind::Bare && IsNumber(term.value)) {
            term.read = true;
            numbers.push_back(ToNumber(term.value));
        }
    }
    return numbers;
}

std::optional<std::string> Statement::Quoted() const {
    NoteAsked("\"text\"");
    for (const Term& term : terms) {
        if (term.kind == Term::Kind::Quoted) {
            term.read = true;
            return term.value;
        }
    }
    return std::nullopt;
}

float Statement::ToNumber(const std::string& text) const {
    const auto number = ParseNumber(text);
    if (!number) {
        Fail("'" + text + "' is not a number");
    }
    return *number;
}

bool Statement::IsNumber(const std::string& text) {
    return ParseNumber(text).has_value();
}

size_t Statement::Choose(std::string_view text, const std::vector<std::string_view>& names) const {
    const auto found = std::ranges::find(names, text);
    if (found == names.end()) {
        Fail("'" + std::string(text) + "' is not one of: " + Joined(names));
    }
    return static_cast<size_t>(found - names.begin());
}

void Statement::Fail(const std::string& message) const {
    throw SourceError(line, word + ": " + message);
}

void Statement::RejectChildren() const {
    if (!children.empty()) {
        children.front().Fail("nothing can go under '" + word + "'");
    }
}

// Throws at the first unread term, this line's before its children's. A child that no accessor has
// visited fails on its first term.
void Statement::RejectUnread() const {
    for (const Term& term : terms) {
        if (!term.read) {
            const std::string written = term.kind == Term::Kind::Option ? term.key + "=" + term.value : term.value;
            Fail("'" + written + "' means nothing here" + (_asked.empty() ? "" : "; it takes: " + Joined(_asked)));
        }
    }
    for (const Statement& child : children) {
        child.RejectUnread();
    }
}

void Statement::NoteAsked(std::string term) const {
    if (std::ranges::find(_asked, term) == _asked.end()) {
        _asked.push_back(std::move(term));
    }
}

}  // namespace pelto::maker
