/*
 * Turns the command line into one contact sheet of pictures. `ReadRequest` checks the words and
 * fills a `Request`, `Preview` takes a picture for each name at each time, and `ContactSheet` lays
 * them out in that order. The exit code is 1 for a bad command line or when an error was logged,
 * and 0 otherwise.
 */
#include <iostream>

#include "app/Game.h"
#include "platform/render/Screen.h"
#include "tools/preview/Stage.h"

namespace pelto {
namespace {

constexpr char Usage[] =
    "usage: pelto-preview [--seconds N[,N...]] [--yaw D] [--pitch D] [--zoom F] [--night] [--cell PIXELS] OUT.png "
    "NAME...\n"
    "Draws each template or mesh, once for each of the times, into a contact sheet.\n";

struct Request {
    Stage::Options stage;
    std::vector<float> seconds{0};
    float cell = 400;
    std::vector<std::string> words;  ///< The output file, then the names.
};

bool ReadNumber(std::string_view text, float& number) {
    return static_cast<bool>(std::istringstream(std::string(text)) >> number);
}

bool ReadOption(std::string_view name, std::string_view value, Request& request) {
    if (name == "--seconds") {
        // Drops the default time of 0, which would otherwise be drawn as well.
        request.seconds.clear();
        return std::ranges::all_of(Split(value, ','),
                                   [&](auto time) { return ReadNumber(time, request.seconds.emplace_back()); });
    }
    // Maps each option to the field it fills, so another numeric option takes just one more entry.
    const std::map<std::string_view, float*> numbers{{"--yaw", &request.stage.yaw},
                                                     {"--pitch", &request.stage.pitch},
                                                     {"--zoom", &request.stage.zoom},
                                                     {"--cell", &request.cell}};
    return numbers.contains(name) && ReadNumber(value, *numbers.at(name));
}

std::optional<Request> ReadRequest(int count, char** words) {
    Request request;
    for (int i = 1; i < count; ++i) {
        const std::string_view word = words[i];
        if (word == "--night") {
            request.stage.night = true;
        } else if (!word.starts_with("--")) {
            // The `++i` below steps over an option's value, so `--yaw -30` never brings `-30`
            // here. It also tests for the end before `words[i]` is read.
            request.words.emplace_back(word);
        } else if (++i == count || !ReadOption(word, words[i], request)) {
            return std::nullopt;
        }
    }
    // Two words are the least: the output file and one name. Zoom must be above 0 because
    // `Stage::Frame` divides by it.
    const bool sound = request.words.size() > 1 && request.cell >= 16 && request.cell <= 4096 && request.stage.zoom > 0;
    return sound ? std::optional(request) : std::nullopt;
}

Bitmap ContactSheet(const std::vector<Bitmap>& pictures, int cell, int strip) {
    const int count = static_cast<int>(pictures.size());
    // With several times each name gets a row of its own, one column per time. Otherwise the sheet
    // is somewhat wider than high: 6 pictures give 3 columns and 2 rows. The `min` keeps a single
    // picture from getting 2 columns. At least one picture is needed, or the row count below
    // divides by 0.
    const int columns = strip > 1 ? strip : std::min(count, static_cast<int>(std::ceil(std::sqrt(count * 1.5))));
    Bitmap sheet(columns * cell, (count + columns - 1) / columns * cell, {40, 40, 40, 255});
    for (int i = 0; i < count; ++i) {
        sheet.Paste(pictures[i], i % columns * cell, i / columns * cell);
    }
    return sheet;
}

int Preview(const Request& request) {
    const int cell = static_cast<int>(request.cell);
    Game::Configure();
    Screen::SetSize(cell, cell);
    std::vector<Bitmap> pictures;
    for (const std::string& name : std::span(request.words).subspan(1)) {
        for (const float seconds : request.seconds) {
            // The temporary `Stage` dies at the end of this statement, which clears the scene for
            // the next picture. An unknown name still adds its empty bitmap, so the later ones
            // keep their places.
            pictures.push_back(Stage(request.stage).Photograph(name, seconds));
        }
    }
    ContactSheet(pictures, cell, static_cast<int>(request.seconds.size())).SavePng(request.words.front());
    // The sheet is saved even after errors; they only show in the exit code.
    return Log::ErrorCount() > 0;
}

}  // namespace
}  // namespace pelto

int main(int count, char** words) {
    const auto request = pelto::ReadRequest(count, words);
    if (!request) {
        std::cerr << pelto::Usage;
        return 1;
    }
    return pelto::Preview(*request);
}
