/*
 * Builds a level from the statements of its source text. Settings, ammo, loot and goals are read
 * here, while castle lines go to one CastleCompiler that counts targets over the whole level.
 * CompileLevel parses the text and hands the statements to LevelReader, which writes straight into
 * the CompiledLevel. Goals are checked after the last line has been read, because they depend on
 * the castles' target counts. A line that makes no sense throws and ends the reading, whereas
 * faults of the level as a whole are gathered in its list of errors.
 */
#include "tools/levels/output/LevelCompiler.h"

#include "platform/base/Text.h"
#include "tools/levels/output/CastleCompiler.h"
#include "tools/levels/output/Names.h"
#include "tools/levels/source/Parser.h"

namespace pelto::maker {

namespace {

/// The game orders castles by name as text, which holds only this far.
constexpr int MaxCastles = 10;

using GoalType = DataLevelGoal::Type;

/// In the order of `DataLevelGoal::Type`.
const std::vector<std::string_view> GoalNames = {"crush", "spare", "destroy", "score", "shots", "defenders", "hit"};
// Shares its index with GoalNames, so the two lists must keep the same order and length. The
// target's id takes the place of {}.
constexpr std::string_view GoalTexts[] = {"Smash the {}",       "Spare the {}",     "Wreck most of the castle",
                                          "Score [x] points",   "Win in [x] shots", "Topple every defender",
                                          "Hit the {} directly"};

bool HasTarget(GoalType type) {
    return type == GoalType::CrushById || type == GoalType::DontCrushById || type == GoalType::DirectHitById;
}

// The upper bound also keeps the result within an int, to which several callers cast it.
float OnlyNumber(const Statement& line) {
    const auto numbers = line.Numbers();
    if (numbers.size() != 1 || numbers.front() < 0 || numbers.front() > 1e8f) {
        line.Fail("needs one number, and not a negative one");
    }
    return numbers.front();
}

// Example: "goal crush king" without a number gets the value 1 and the text "Smash the king".
DataLevelGoal ReadGoal(const Statement& line, int id) {
    DataLevelGoal goal{.required = line.Flag("required"), .goalId = id};
    goal.medalType = line.Flag("ruby") ? DataMedalType::Ruby : DataMedalType::Golden;
    const auto numbers = line.Numbers();
    const auto words = line.Words();
    const size_t kind = line.Choose(words.empty() ? "" : words.front(), GoalNames);
    goal.type = static_cast<GoalType>(kind);
    if (words.size() != (HasTarget(goal.type) ? 2 : 1)) {
        line.Fail(HasTarget(goal.type) ? "needs one target, such as king" : "takes no target");
    }
    goal.targetId = HasTarget(goal.type) ? words.back() : "";
    // A goal on a target and the defenders' goal may leave the number out and then get 1. For the
    // others OnlyNumber fails the line if there is none. A number that is given is checked in
    // either case.
    const bool needsValue = !HasTarget(goal.type) && goal.type != GoalType::CrushAllUnits;
    goal.targetValue = needsValue || !numbers.empty() ? OnlyNumber(line) : 1;
    if (goal.type == GoalType::AchieveDestroyRate && goal.targetValue > 1) {
        line.Fail("a destruction rate runs from 0 to 1");
    }
    if (goal.type == GoalType::UseNShots && goal.required) {
        line.Fail("a number of shots can earn a medal, but cannot be required");
    }
    goal.text = line.Quoted().value_or(ReplaceAll(std::string(GoalTexts[kind]), "{}", goal.targetId));
    // The game fills in the number only for a share of the castle; the goals on a target show their words as written.
    if (HasTarget(goal.type) && goal.text.find(DataLevelGoal::X) != std::string::npos) {
        line.Fail(Concat("would show ", DataLevelGoal::X, " as it stands; write the number out"));
    }
    return goal;
}

/// Reads "Stone 3 Bomb Drill 2".
void ReadAmmo(const Statement& line, std::vector<AmmoSlot>& ammo) {
    for (const std::string& word : line.Words()) {
        // A word opens a slot with a count of 1, which a number after it replaces: the example
        // gives Stone 3, Bomb 1 and Drill 2. A number with no slot before it is looked up as a
        // card, so that it fails there.
        if (!Statement::IsNumber(word) || ammo.empty()) {
            ammo.push_back({CardTypeNamed(line, word), 1});
        } else if (const float count = line.ToNumber(word); count >= 1 && count <= 99) {
            ammo.back().count = static_cast<int>(count);
        } else {
            line.Fail("a count runs from 1 to 99");
        }
    }
}

/// Reads "Cards Bomb 2 4 chance=0.5", and what a chest holds. Returns the item's id.
int ReadLootItem(const Statement& line, bool inChest, DataInfoLoot& loot) {
    // The id is the item's index in loot.items, on which the lookup after the recursion relies.
    DataInfoLootItem item{.itemId = static_cast<int>(loot.items.size()), .type = LootTypeNamed(line, line.word)};
    const auto counts = line.Numbers();
    // One number serves as both ends of the range; with "2 4" the count runs from 2 to 4.
    item.countMin = counts.empty() ? 1 : static_cast<int>(counts.front());
    item.countMax = counts.empty() ? 1 : static_cast<int>(counts.back());
    for (const std::string& card : line.Words()) {
        item.cardType = CardTypeNamed(line, card);
    }
    item.probability = line.Number("chance", 1);
    item.subItem = inChest;
    // Added before its contents are read, since their ids are taken from the size of the same
    // list.
    loot.items.push_back(item);
    for (const Statement& content : line.children) {
        const int id = ReadLootItem(content, true, loot);
        // Looked up anew for each content: the recursive call adds to loot.items, which may move
        // the items, so a reference held across it could dangle.
        loot.items[item.itemId].subItems.push_back(id);
    }
    return item.itemId;
}

// Reads one level's statements into the CompiledLevel it was given, then checks what can be judged
// only from the whole.
class LevelReader {
public:
    LevelReader(CompiledLevel& level, const Catalogue& catalogue)
        : _level(level), _info(level.info), _castles(catalogue) {}

    void Read(const std::vector<Statement>& lines) {
        for (const Statement& line : lines) {
            ReadLine(line);
            // Must follow ReadLine, which marks what it understands by asking for it.
            line.RejectUnread();
        }
        _info.has_gift_box = _castles.HasGiftBox();
        // Replaces the whole list, so it has to come before the checks, which append to it.
        _level.errors = _castles.Faults();
        CheckGoals();
        CheckGoalsOutlastDefenders();
        Require(!_info.ammo.empty(), 1, "the level has no ammo");
        Require(_level.CastleCount() >= 1 && _level.CastleCount() <= MaxCastles, 1, "a level has from 1 to 10 castles");
    }

private:
    void ReadLine(const Statement& line) {
        const std::string& word = line.word;
        // Called for its failure on an unknown word; the index it returns is not needed.
        line.Choose(word, {"title", "number", "version", "heavy", "coins", "ammo", "goal", "loot", "free-boosts",
                           "odds", "open-goals", "castle"});
        if (word == "castle") {
            _info.levelData.levels.push_back(_castles.Compile(line));
        } else if (word == "loot") {
            for (const Statement& item : line.children) {
                ReadLootItem(item, false, _info.loot);
            }
        } else {
            line.RejectChildren();
            ReadSetting(line);
        }
    }

    void ReadSetting(const Statement& line) {
        const std::string& word = line.word;
        if (word == "title") {
            _info.title = line.Quoted().value_or("");
        } else if (word == "number") {
            _level.number = static_cast<int>(OnlyNumber(line));
        } else if (word == "version") {
            _info.version = static_cast<int>(OnlyNumber(line));
        } else if (word == "heavy") {
            _info.maxDestruction = OnlyNumber(line);
        } else if (word == "coins") {
            _level.coins = static_cast<int>(OnlyNumber(line));
        } else if (word == "ammo") {
            // One "in-order" on any ammo line holds for the whole level.
            _info.dontShuffleAmmo |= line.Flag("in-order");
            ReadAmmo(line, _info.ammo);
        } else if (word == "goal") {
            // The goal's id is its index, and its source line goes to the same index of
            // _goalLines. The checks depend on both lists growing together.
            _info.goals.push_back(ReadGoal(line, static_cast<int>(_info.goals.size())));
            _goalLines.push_back(line.line);
        } else if (word == "free-boosts") {
            _info.freeBoosts.step = static_cast<int>(line.Number("step", static_cast<float>(_info.freeBoosts.step)));
            for (const float score : line.Numbers()) {
                _info.freeBoosts.milestones.push_back(static_cast<int>(score));
            }
        } else if (word == "open-goals") {
            _level.openGoals = line.Quoted().value_or("");
            if (_level.openGoals.empty()) {
                line.Fail("needs the reason in quotes");
            }
        } else if (word == "odds") {
            const float weight = OnlyNumber(line);
            // Each card on the line gets the full weight; it is not divided among them.
            for (const CardType type : CardTypesNamed(line, line.Words())) {
                _info.ammoProbabilities.push_back({type, weight});
            }
        }
    }

    void CheckGoals() {
        bool winnable = false;
        for (const DataLevelGoal& goal : _info.goals) {
            // Sparing a target does not count as a way to win, so a level with no other required
            // goal is refused.
            winnable |= goal.required && goal.type != GoalType::DontCrushById;
            const int count = _castles.TargetCount(goal.targetId);
            // Example: "crush king 2" with one king in all the castles compares 1 with 2 and is
            // reported at the goal's own line.
            Require(!HasTarget(goal.type) || static_cast<float>(count) >= goal.targetValue, _goalLines[goal.goalId],
                    Concat("the castles hold ", count, " of the target '", goal.targetId,
                           "'; templates.txt lists the targets"));
        }
        Require(winnable, 1, "the level needs a required goal other than spare");
    }

    /// Once the last defender is down the battle ends, and with a required goal open it is lost, shots in hand or
    /// not. The defenders' own goal and a score, for which the game keeps the battle going, cannot be left so.
    void CheckGoalsOutlastDefenders() {
        // Asks whether a number was given, not what it is, so a level numbered 0 is checked too.
        if (!_level.number || !_level.openGoals.empty()) {
            return;
        }
        for (const DataLevelGoal& goal : _info.goals) {
            // Holds for crushing alone. A direct hit gets no such exemption even on a defender,
            // who may fall without being hit directly.
            const bool fallsWithDefenders =
                goal.type == GoalType::CrushById && _castles.OnlyDefendersAre(goal.targetId);
            const bool mayOutlast = goal.type == GoalType::CrushById || goal.type == GoalType::DirectHitById ||
                                    goal.type == GoalType::AchieveDestroyRate;
            Require(!goal.required || !mayOutlast || fallsWithDefenders, _goalLines[goal.goalId],
                    "may still be open when the last defender falls, which loses the battle with shots in hand; "
                    "make it a medal, or say why with open-goals \"...\"");
        }
    }

    // Notes the fault and goes on, so that one run can report several. The message and the line
    // lookup are evaluated even when the condition holds.
    void Require(bool holds, int line, const std::string& message) {
        if (!holds) {
            _level.errors.emplace_back(line, message);
        }
    }

    CompiledLevel& _level;
    DataInfoLevel& _info;
    // One for all castles, so that target counts add up across them.
    CastleCompiler _castles;
    // Source line of each goal, indexed by goalId.
    std::vector<int> _goalLines;
};

}  // namespace

// Disabled castles are left out, so they count neither towards the minimum nor against the
// maximum.
int CompiledLevel::CastleCount() const {
    return static_cast<int>(std::ranges::count(info.levelData.levels, false, &SublevelJsonData::disabled));
}

CompiledLevel CompileLevel(const std::string& name, const std::string& text, const Catalogue& catalogue) {
    CompiledLevel level;
    level.info.name = name;
    try {
        LevelReader(level, catalogue).Read(ParseSource(text));
    } catch (const SourceError& error) {
        // The error that stopped the reading becomes the only one; faults already found in earlier
        // castles are not listed beside it.
        level.errors = {error};
    }
    return level;
}

}  // namespace pelto::maker
