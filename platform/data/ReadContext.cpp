#include "platform/data/ReadContext.h"

#include "platform/base/Log.h"

namespace pelto {

void ReadContext::Complain(std::string_view problem) {
    // A damaged file can be wrong in a million places; the first few say enough.
    constexpr std::size_t MostProblems = 50;
    if (problems.size() >= MostProblems) {
        return;
    }
    std::string place;
    for (const Step& step : _trail) {
        place += step.key.empty() ? Concat('[', step.index, ']') : Concat(place.empty() ? "" : ".", step.key);
    }
    problems.push_back(Concat(place, place.empty() ? "" : ": ", problem));
}

bool ReadContext::Expect(bool holds, std::string_view what) {
    if (!holds) {
        Complain(Concat("expected ", what));
    }
    return holds;
}

void ReadContext::LogProblems(std::string_view source) const {
    for (const std::string& problem : problems) {
        Log::Error(source, ": ", problem);
    }
}

}  // namespace pelto
