#pragma once

#include <map>

#include "platform/base/Random.h"
#include "tools/fuzz/Edit.h"

namespace pelto::fuzz {

/// Invents damage for sound samples. Playing an input is slow, so most edits keep JSON readable and change what it
/// says. Each field is as likely to be hit as any other, however often it occurs: a level has one camera setting and
/// hundreds of positions.
class Mutator {
public:
    struct Mutant {
        const std::string* sample;
        std::vector<Edit> edits;

        std::string Text() const { return Edited(*sample, edits); }
    };

    /// `words` are worth putting into a string: names that the game knows, or tags.
    Mutator(std::vector<std::string> samples, std::vector<std::string> words);

    /// The same seed gives the same mutant.
    Mutant Make(std::uint64_t seed) const;

private:
    struct Place {
        Path path;
        Json value;
        bool inList = false;
    };
    /// By field: the path without its list positions.
    using Places = std::map<std::string, std::vector<Place>>;

    static void Survey(const Place& place, const std::string& field, Places& places);

    /// Gives one odd number to half of all fields, which tries many limits in a single play.
    std::vector<Edit> Flood(const Places& places, RandomStream& random) const;
    Edit EditOf(const Place& place, RandomStream& random) const;
    Edit SpliceOf(const Place& place, RandomStream& random) const;
    Json ValueLike(const Json& value, RandomStream& random) const;

    std::vector<std::string> _samples;
    std::vector<std::string> _words;
};

}  // namespace pelto::fuzz
