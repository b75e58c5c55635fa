#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "level/file/LevelBGType.h"
#include "level/file/SublevelJsonData.h"
#include "tools/levels/plan/Catalogue.h"
#include "tools/levels/source/Statement.h"

namespace pelto::maker {

/// Compiles the castles of one level in turn, and keeps count of what is in them.
class CastleCompiler {
public:
    explicit CastleCompiler(const Catalogue& catalogue) : _catalogue(catalogue) {}

    /// Throws `SourceError` for a line that makes no sense. What is only badly built goes into `Faults`.
    SublevelJsonData Compile(const Statement& castle);

    const std::vector<SourceError>& Faults() const { return _faults; }
    int TargetCount(const std::string& id) const { return _targets.contains(id) ? _targets.at(id) : 0; }
    /// Whether every target of that id is a defender, so that it falls with the last of them.
    bool OnlyDefendersAre(const std::string& id) const { return !_targetsBesideDefenders.contains(id); }
    bool HasGiftBox() const { return _hasGiftBox; }

private:
    const Catalogue& _catalogue;
    std::vector<SourceError> _faults;
    std::map<std::string, int> _targets;
    std::set<std::string> _targetsBesideDefenders;
    LevelBGType _bg{};  ///< A castle that names none keeps the last one.
    bool _hasGiftBox = false;
    int _nextId = 1;
};

}  // namespace pelto::maker
