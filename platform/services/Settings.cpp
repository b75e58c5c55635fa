/*
 * Reads lines of the form key=value into typed members. FromFile splits and trims the text, Set
 * looks the key up in a table, and the type of the member found there selects the Parse that
 * converts the value. A refused line leaves its member as it was, and reading goes on with the
 * next. FromFile fills a separate object and does not touch the one behind Current.
 */
#include "platform/services/Settings.h"

#include <charconv>
#include <cmath>
#include <variant>

#include "platform/base/Log.h"
#include "platform/base/Resettable.h"
#include "platform/data/Resource.h"

namespace pelto {
namespace {

Resettable<Settings> current;

using Member = std::variant<std::string Settings::*, bool Settings::*, int Settings::*, float Settings::*>;

// Ties each key, spelt as in the file, to its member. A setting without a row here cannot be set
// by key, and a member of a new type also needs a place in the variant and a Parse that accepts
// it.
constexpr std::pair<std::string_view, Member> Keys[] = {
    {"cloud_folder", &Settings::cloud_folder},
    {"analytics_file", &Settings::analytics_file},
    {"offline", &Settings::offline},
    {"development_editor", &Settings::development_editor},
    {"developer_options", &Settings::developer_options},
    {"game_services", &Settings::game_services},
    {"player_name", &Settings::player_name},
    {"video_seconds", &Settings::video_seconds},
    {"video_cap", &Settings::video_cap},
    {"ad_network", &Settings::ad_network},
    {"level_server", &Settings::level_server},
    {"web_timeout", &Settings::web_timeout},
    {"recordings_folder", &Settings::recordings_folder},
    {"ads_app_key", &Settings::ads_app_key},
    {"attribution_dev_key", &Settings::attribution_dev_key},
    {"attribution_second_key", &Settings::attribution_second_key},
};

bool Parse(std::string_view text, std::string& value) {
    value = text;
    return true;
}

// Only these exact words count: "True", "1" and "yes" are refused.
bool Parse(std::string_view text, bool& value) {
    if (text != "true" && text != "false") {
        return false;
    }
    value = text == "true";
    return true;
}

template <class Number>
bool Parse(std::string_view text, Number& value) {
    // Parsed into a local, so a refused text leaves the member alone.
    Number number{};
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, number);
    // Parsing stops at the first character that does not fit, so comparing with the end refuses
    // "12s", and "2.5" for an int. For a float, "inf" and "nan" do parse, and the finite check
    // turns them away.
    if (error != std::errc() || last != end || !std::isfinite(number) || number < 0) {
        return false;
    }
    value = number;
    return true;
}

}  // namespace

Settings& Settings::Current() {
    return *current;
}

Settings Settings::FromFile(const std::filesystem::path& file) {
    Settings settings;
    const std::string text = Resources::ReadFile(file).value_or("");
    int number = 0;
    for (const std::string_view rawLine : Split(text, '\n')) {
        // Counted before blank lines and comments are skipped, so the warning gives the line's
        // true place in the file.
        ++number;
        const std::string_view line = Trim(rawLine);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        // The first equals sign divides the line, so a value may hold more of them: "a=b=c" gives
        // the key "a" and the value "b=c".
        const size_t equals = line.find('=');
        if (equals == line.npos || !settings.Set(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)))) {
            // The line itself may hold a secret.
            Log::Warning(file.string(), ":", number, ": not a known setting with a valid value");
        }
    }
    return settings;
}

bool Settings::Set(std::string_view key, std::string_view value) {
    for (const auto& [name, member] : Keys) {
        if (name == key) {
            // The visitor is compiled once for each member type, which is how the matching Parse
            // is chosen.
            return std::visit([&](auto field) { return Parse(value, this->*field); }, member);
        }
    }
    return false;
}

}  // namespace pelto
