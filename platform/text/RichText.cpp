/*
 * Turns tagged UTF-8 into a flat list of characters and sprites, each carrying the size and colour
 * in force where it stands. The parser tries a tag at each `<` and otherwise decodes one
 * character. Open tags live on two stacks, whose tops are stamped on whatever is appended.
 * WithoutTags runs the same parser and encodes the characters back, so both agree on what a tag
 * is.
 */
#include "platform/text/RichText.h"

#include <bit>
#include <charconv>

namespace pelto {
namespace {

constexpr std::size_t LongestTag = 32;
constexpr float LargestSize = 2000;

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length of the sequence. For C3 A9 that is 2, the
    // mask 0x1f leaves 3, and 3 << 6 | 0x29 gives U+00E9.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return U'?';
    }
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) {
            // The byte that broke the sequence is not consumed, so it is read next as a character
            // of its own.
            return U'?';
        }
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

void AppendCharacter(std::string& text, char32_t code) {
    const int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    // The shifted constant supplies the lead byte's marker once cut to 8 bits: C0, E0 or F0 for 1,
    // 2 or 3 further bytes. U+20AC has 2, and becomes E2 82 AC.
    text += static_cast<char>(tail == 0 ? code : 0xff80 >> tail | code >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
    }
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number, so `28px` and an empty value are refused.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

class Parser {
public:
    explicit Parser(float baseSize) : _sizes{baseSize} {}

    std::vector<RichCharacter> Parse(std::string_view text) {
        while (!text.empty()) {
            // The closing bracket must lie within the first 32 bytes, the opening one included.
            // Otherwise, or if the tag is refused, only the `<` is taken as text and reading goes
            // on right behind it.
            const std::size_t close = text.front() == '<' ? text.substr(0, LongestTag).find('>') : text.npos;
            if (close != text.npos && ApplyTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
            } else {
                Append(TakeCharacter(text), -1);
            }
        }
        return std::move(_characters);
    }

private:
    void Append(char32_t code, int sprite) { _characters.push_back({code, sprite, _sizes.back(), _colors.back()}); }

    bool ApplyTag(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        return (name == "size" && OpenSize(value)) || (name == "color" && OpenColor(value)) ||
               (name == "sprite" && AppendSprite(value)) || (tag == "/size" && Close(_sizes)) ||
               (tag == "/color" && Close(_colors));
    }

    // A percentage refers to the base size, not to the enclosing tag: with a base of 40, 75% is 30
    // even inside `<size=28>`. The negated test also refuses a value that is not a number.
    bool OpenSize(std::string_view value) {
        const bool percent = value.ends_with('%');
        const std::optional<float> number = ParseNumber<float>(value.substr(0, value.size() - percent));
        if (!number || !(*number > 0)) {
            return false;
        }
        _sizes.push_back(std::min(percent ? _sizes.front() * *number / 100 : *number, LargestSize));
        return true;
    }

    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = Color::Parse(value);
        if (color) {
            _colors.push_back(color);
        }
        return color.has_value();
    }

    bool AppendSprite(std::string_view value) {
        const int index = ParseNumber<int>(value).value_or(-1);
        if (index >= 0) {
            Append(0, index);
        }
        return index >= 0;
    }

    // The bottom entry is the base and stays, so there is a top to read at any time. A closing tag
    // with nothing to close is still accepted, and so vanishes instead of showing as text.
    template <class T>
    static bool Close(std::vector<T>& open) {
        if (open.size() > 1) {
            open.pop_back();
        }
        return true;
    }

    std::vector<RichCharacter> _characters;
    std::vector<float> _sizes;
    std::vector<std::optional<Color>> _colors{std::nullopt};
};

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text, float baseSize) {
    return Parser(baseSize).Parse(text);
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    // The base size has no effect here, as sizes are thrown away.
    for (const RichCharacter& character : ParseRichText(text, 1)) {
        if (character.sprite < 0) {
            AppendCharacter(plain, character.code);
        }
    }
    return plain;
}

}  // namespace pelto
