#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

namespace pelto {

/// An enumeration's names are listed once more beside it, in order from 0 and separated by spaces:
/// `constexpr std::string_view EnumNames(Side) { return "Left Right"; }`. Files store the numbers, and read and show
/// the names, so the two lists must stay in step; `EnumNamesInStep<Side>` says at compile time whether they do, by
/// asking the compiler how it spells each value.
namespace EnumSpelling {

constexpr int WordCount(std::string_view names) {
    int spaces = 0;
    for (const char c : names) {
        spaces += c == ' ';
    }
    return names.empty() ? 0 : spaces + 1;
}

constexpr std::string_view WordAt(std::string_view names, int index) {
    std::size_t at = 0;
    for (; index > 0 && at != std::string_view::npos; --index) {
        at = names.find(' ', at);
        at = at == std::string_view::npos ? at : at + 1;
    }
    return at == std::string_view::npos ? "" : names.substr(at, names.find(' ', at) - at);
}

/// The enumerator that `value` is, as written; empty for a number that names none.
template <auto value>
consteval std::string_view Spelling() {
    // The compiler writes "[with auto value = pelto::Side::Left; ...]", or "(pelto::Side)2" for a number.
    const std::string_view pretty = __PRETTY_FUNCTION__;
    const std::size_t start = pretty.find("value = ") + 8;
    const std::string_view spelled = pretty.substr(start, pretty.find_first_of(";]", start) - start);
    return spelled.starts_with('(') ? "" : spelled.substr(spelled.rfind("::") + 2);
}

/// Files may write the names in lower case ("wood" for `Wood`).
constexpr bool SameWord(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

template <class T, bool endMarker, std::size_t... index>
consteval bool Matches(std::string_view names, std::index_sequence<index...>) {
    constexpr auto after = sizeof...(index);
    return (SameWord(Spelling<static_cast<T>(index)>(), WordAt(names, index)) && ...) &&
           (endMarker ? Spelling<static_cast<T>(after + 1)>().empty() : Spelling<static_cast<T>(after)>().empty());
}

}  // namespace EnumSpelling

/// Set for an enumeration whose last enumerator marks the end and has no name (`Pattern::Unset`).
template <class T>
inline constexpr bool EnumEndsInMarker = false;

/// The number of names in the list of `T`, which is the number of its values.
template <class T>
inline constexpr int EnumCount = EnumSpelling::WordCount(EnumNames(T{}));

/// Whether the names of `T` are its enumerators, in order and all of them (but for an end marker).
template <class T>
inline constexpr bool EnumNamesInStep =
    EnumSpelling::Matches<T, EnumEndsInMarker<T>>(EnumNames(T{}), std::make_index_sequence<EnumCount<T>>());

}  // namespace pelto
