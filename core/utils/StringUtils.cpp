/*
 * Puts spaces into run-together names, and reads vectors and quaternions from bracketed,
 * comma-separated text through one shared number parser.
 */
#include "core/utils/StringUtils.h"

#include <charconv>

#include "platform/base/Text.h"

namespace pelto::StringUtils {
namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

bool IsLetter(char c) {
    return IsUpper(c) || IsLower(c);
}

// A capital also starts a word inside a run of capitals if a small letter follows, so "HTTPServer"
// splits before the S. A digit starts one just after a letter, which keeps "12" whole in
// "Level12".
bool BeginsWord(char before, char letter, char after) {
    return IsUpper(letter) ? !IsUpper(before) || IsLower(after) : IsLetter(before) && !IsLetter(letter);
}

std::optional<Vec4> ParseNumbers(std::string_view text, int count) {
    // The length test keeps size() - 2 from wrapping around on text shorter than the two brackets.
    const auto pieces = Split(text.size() < 2 ? "" : text.substr(1, text.size() - 2), ',');
    Vec4 numbers;
    for (int i = 0; i < count; ++i) {
        // A missing piece becomes empty text, which from_chars rejects. Trimming is needed because
        // from_chars does not skip leading spaces.
        const std::string_view piece = i < std::ssize(pieces) ? Trim(pieces[i]) : "";
        if (std::from_chars(piece.data(), piece.data() + piece.size(), numbers[i]).ec != std::errc()) {
            return std::nullopt;
        }
    }
    return numbers;
}

}  // namespace

std::string SplitByCapitalLetters(std::string_view text) {
    std::string words;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && BeginsWord(text[i - 1], text[i], i + 1 < text.size() ? text[i + 1] : '\0')) {
            words += ' ';
        }
        words += text[i];
    }
    return words;
}

std::optional<Vec3> parseVector3(std::string_view fromString) {
    const std::optional<Vec4> numbers = ParseNumbers(fromString, 3);
    return numbers ? std::optional(Vec3(*numbers)) : std::nullopt;
}

std::optional<Quat> parseQuaternion(std::string_view fromString) {
    const std::optional<Vec4> numbers = ParseNumbers(fromString, 4);
    // The text lists x, y, z, w, but this constructor takes w first.
    return numbers ? std::optional(Quat(numbers->w, Vec3(*numbers))) : std::nullopt;
}

}  // namespace pelto::StringUtils
