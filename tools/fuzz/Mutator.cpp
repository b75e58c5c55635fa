/*
 * Makes one mutant of a sample from one seed. It first surveys the sample, grouping the places in
 * its JSON by field, then either floods number fields with the same odd values or draws up to 24
 * separate edits, whose kinds and values depend on what stands at each place. The draws come from
 * one stream, so the same seed, samples and words give the same mutant again, which the fuzzer
 * relies on to rebuild a failing input. Changing the order of draws changes what a seed makes.
 */
#include "tools/fuzz/Mutator.h"

#include <climits>

namespace pelto::fuzz {
namespace {

constexpr int MostEdits = 24;
constexpr int MostRepeats = 12;
constexpr int LongestCut = 12;  ///< Bytes.
constexpr int EnumerationSize = 20;
constexpr int FloodOdds = 3;
constexpr float RawDamageShare = 0.05f;  ///< Of mutants: those whose outermost JSON is broken.

constexpr std::int64_t OddIntegers[] = {0,       1,           -1,      -2,          255,     1000,      -1000,
                                        100'000, 999'999'999, INT_MAX, INT_MAX - 1, INT_MIN, INT64_MAX, INT64_MIN};
constexpr double OddSizes[] = {0, 1e-38, 1e-9, 1e-4, 0.011, 0.5, 1, 60, 499, 9999, 1e7, 3e9, 1e19, 3e38, 1e300};
constexpr double Factors[] = {-1, 0.1, 0.5, 2, 10, 100};
constexpr const char* OddWords[] = {"",
                                    " ",
                                    "\n",
                                    "\"",
                                    "{",
                                    "]",
                                    "\\",
                                    "%s%n",
                                    "{0}",
                                    "[x]",
                                    "/",
                                    "../../x",
                                    "null",
                                    "#",
                                    "#12",
                                    "-",
                                    "1e99",
                                    "nan",
                                    "99999999999",
                                    "\xff",
                                    "\xe2\x82",
                                    "\xf0\x9f\x8f\xb0",
                                    "<size=9999>",
                                    "<sprite=99>"};

template <class List>
const auto& Pick(const List& list, RandomStream& random) {
    // The list must not be empty, and the result is a reference into it, so the list must outlive
    // its use.
    return *std::next(std::begin(list), random.Range(0, static_cast<int>(std::size(list))));
}

bool OneIn(int count, RandomStream& random) {
    return random.Range(0, count) == 0;
}

bool IsContainer(const Json& value) {
    return value.IsArray() || value.IsObject();
}

Json ValueOfAnyKind(RandomStream& random) {
    const Json values[] = {Json(),
                           true,
                           -1,
                           0.5,
                           "text",
                           Json::Array(),
                           Json::Object(),
                           Json::Array{Json::Object()},
                           Json::Array{random.Range(-1, EnumerationSize)}};
    return Pick(values, random);
}

}  // namespace

Mutator::Mutator(std::vector<std::string> samples, std::vector<std::string> words)
    : _samples(std::move(samples)), _words(std::move(words)) {}

Mutator::Mutant Mutator::Make(std::uint64_t seed) const {
    RandomStream random(seed);
    // The mutant points to its sample in _samples, so it must not outlive this Mutator.
    Mutant mutant{&Pick(_samples, random)};
    const Place whole{.value = *mutant.sample};
    Places places;
    Survey(whole, "", places);
    // The empty field is the whole text, which could otherwise be drawn and replaced outright. A
    // sample that is not JSON has no other places, and gets splices alone.
    places.erase("");
    if (!places.empty() && OneIn(FloodOdds, random)) {
        mutant.edits = Flood(places, random);
        return mutant;
    }
    for (int left = random.Range(1, MostEdits + 1); left > 0; --left) {
        // A field is drawn before one of its occurrences, so a field found once is as likely as
        // one found in a hundred list items.
        mutant.edits.push_back(places.empty() ? SpliceOf(whole, random)
                                              : EditOf(Pick(Pick(places, random).second, random), random));
    }
    // This comes last, because edits that follow a path find no place once the outermost JSON no
    // longer parses.
    if (random.Value() < RawDamageShare) {
        mutant.edits.push_back(SpliceOf(whole, random));
    }
    return mutant;
}

void Mutator::Survey(const Place& place, const std::string& field, Places& places) {
    places[field].push_back(place);
    // Opens a string that holds JSON without adding a step to the path. Applying an edit does the
    // same, and the two must agree for paths to lead to the places surveyed here.
    const Json inner = Json::Parse(place.value.AsString()).value_or(place.value);
    const auto visit = [&](const std::string& step, const Json& value) {
        Place child{place.path, value, inner.IsArray()};
        child.path.push_back(step);
        // Items of a list share a field that leaves out their position: units[0].hp and
        // units[7].hp both go under /units//hp.
        Survey(child, field + "/" + (child.inList ? "" : step), places);
    };
    for (std::size_t index = 0; index < inner.Items().size(); ++index) {
        visit(std::to_string(index), inner.Items()[index]);
    }
    for (const auto& [key, value] : inner.Members()) {
        visit(key, value);
    }
}

std::vector<Edit> Mutator::Flood(const Places& places, RandomStream& random) const {
    const Json integer = ValueLike(0, random);
    const Json size = ValueLike(1.0, random);
    std::vector<Edit> edits;
    for (const auto& [field, occurrences] : places) {
        // One occurrence is taken for each field, and about half of those that are numbers are
        // edited. The list of edits can come out empty, which leaves the sample as it is.
        if (const Place& place = Pick(occurrences, random); place.value.IsNumber() && OneIn(2, random)) {
            edits.push_back({.path = place.path, .value = place.value.IsInteger() ? integer : size});
        }
    }
    return edits;
}

Edit Mutator::EditOf(const Place& place, RandomStream& random) const {
    // Each chance applies to what the ones before it have left: a string in a list is repeated 1
    // time in 2 and spliced 1 time in 6.
    if (place.inList && OneIn(2, random)) {
        const std::size_t count = OneIn(4, random) ? MostRepeats : 1;
        return {.kind = Edit::Kind::Repeat, .path = place.path, .count = count};
    }
    if (place.value.IsString() && OneIn(3, random)) {
        return SpliceOf(place, random);
    }
    if (OneIn(IsContainer(place.value) ? 2 : 20, random)) {
        return {.kind = Edit::Kind::Remove, .path = place.path};
    }
    return {.path = place.path, .value = OneIn(40, random) ? ValueOfAnyKind(random) : ValueLike(place.value, random)};
}

Edit Mutator::SpliceOf(const Place& place, RandomStream& random) const {
    const std::size_t length = place.value.AsString().size();
    const std::string word =
        OneIn(4, random) ? std::string(1, static_cast<char>(random.Bits())) : ValueLike(place.value, random).AsString();
    std::string text;
    for (int times = OneIn(10, random) ? random.Range(2, 300) : 1; times > 0; --times) {
        text += word;
    }
    // Half of the short cuts are made 0, which gives a pure insertion, and the others take 0 to 11
    // bytes. The offset may equal the length, which appends.
    const std::size_t cut = OneIn(40, random) ? length : random.Range(0, LongestCut) * OneIn(2, random);
    return {Edit::Kind::Splice, place.path, text, random.Bits() % (length + 1), cut};
}

Json Mutator::ValueLike(const Json& value, RandomStream& random) const {
    if (value.IsBool()) {
        return !value.AsBool();
    }
    // Must come before the test for numbers, which integers pass too.
    if (value.IsInteger()) {
        return OneIn(2, random) ? Json(random.Range(0, EnumerationSize)) : Json(Pick(OddIntegers, random));
    }
    if (value.IsNumber()) {
        return OneIn(4, random) ? value.AsDouble() * Pick(Factors, random)
                                : Pick(OddSizes, random) * (OneIn(3, random) ? -1 : 1);
    }
    if (value.IsString()) {
        return OneIn(3, random) ? Json(Pick(OddWords, random)) : Json(Pick(_words, random));
    }
    // Without these, a list that is empty in every sample would never be read.
    const Json item = OneIn(2, random) ? Json(Json::Object()) : Json(random.Range(-1, EnumerationSize));
    // A new list holds 0 to 2 copies of one item and nothing of the old contents. A null ends up
    // here as well, and becomes an empty record.
    return value.IsArray() ? Json(Json::Array(random.Range(0, 3), item)) : Json(Json::Object());
}

}  // namespace pelto::fuzz
