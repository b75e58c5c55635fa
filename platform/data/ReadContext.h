#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"

namespace pelto {

class SceneObject;

/// The state of one reading: where it has got to, and what was wrong. A bad value never stops it; the field keeps its
/// default.
class ReadContext {
public:
    /// Packaged content is strict: an unknown key is a problem. Saves and level files are not.
    bool strict = false;
    /// The object from which paths in references start, and the one that a leading "/" stands for.
    SceneObject* object = nullptr;
    SceneObject* root = nullptr;
    /// Each begins with the place, such as "levels[2].highscore: ".
    std::vector<std::string> problems;

    void Complain(std::string_view problem);
    /// Complains unless `holds`, which it returns.
    bool Expect(bool holds, std::string_view what);
    /// Writes the problems to the log as errors, under the name of what was read.
    void LogProblems(std::string_view source) const;

    /// Names the member or item being read for as long as it lives.
    class Scope {
    public:
        Scope(ReadContext& context, std::string_view key) : _context(context) { context._trail.push_back({key, 0}); }
        Scope(ReadContext& context, std::size_t index) : _context(context) { context._trail.push_back({{}, index}); }
        ~Scope() { _context._trail.pop_back(); }

    private:
        ReadContext& _context;
    };

private:
    struct Step {
        std::string_view key;
        std::size_t index;
    };
    std::vector<Step> _trail;
};

}  // namespace pelto
