#include <optional>
#include <string>

#include "level/file/DataInfoLevel.h"
#include "level/file/SublevelSettings.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/data/Fields.h"

namespace pelto {

namespace {

constexpr size_t MostProblemsLogged = 20;
constexpr float FarthestDistance = 2000;  ///< World units.
constexpr float LongestWait = 60;         ///< Seconds.
constexpr int MostShots = 1000;           ///< In one slot.
constexpr float LargestGoal = 2e9f;

/// Puts right what would make a level that has been read unplayable, and notes each thing that it changed.
class Repairs {
public:
    explicit Repairs(std::vector<std::string>& problems) : _problems(problems) {}

    void Apply(DataInfoLevel& level) {
        Drop(level.ammo, "an ammunition slot with an impossible count",
             [](const AmmoSlot& slot) { return slot.count < 0 || slot.count > MostShots; });
        Drop(level.goals, "a goal of an unknown type or with an impossible value", [](const DataLevelGoal& goal) {
            using enum DataLevelGoal::Type;
            return goal.type < CrushById || goal.type > DirectHitById || !(std::abs(goal.targetValue) < LargestGoal);
        });
        for (SublevelJsonData& sublevel : level.levelData.levels) {
            _playable |= RepairSettings(sublevel.sublevelJson) && !sublevel.disabled;
        }
    }

    bool HasPlayableCastle() const { return _playable; }
    /// The first member named twice in a castle's settings, which are JSON text within the level's JSON.
    const std::optional<std::string>& RepeatedInSettings() const { return _repeated; }

private:
    template <class T>
    void Drop(std::vector<T>& list, std::string_view what, auto isBad) {
        if (std::erase_if(list, isBad) > 0) {
            _problems.push_back(Concat("skipped ", what));
        }
    }

    void Limit(std::string_view key, float& value, float fallback, float limit) {
        if (!(std::abs(value) <= limit)) {
            _problems.push_back(Concat("sublevelJson: ", key, " is huge"));
            value = fallback;
        }
    }

    /// Returns whether the settings leave their castle enabled.
    bool RepairSettings(std::string& text) {
        const SublevelSettings usual;
        SublevelSettings settings;
        if (!text.empty()) {
            ReadResult read = ReadRecord(text, settings);
            for (const std::string& problem : read.problems) {
                _problems.push_back("sublevelJson: " + problem);
            }
            if (!_repeated) {
                _repeated = std::move(read.repeated);
            }
        }
        Limit("distanceToWeapon", settings.distanceToWeapon, usual.distanceToWeapon, FarthestDistance);
        Limit("distanceToNext", settings.distanceToNext, usual.distanceToNext, FarthestDistance);
        Limit("levelBuildUpStartDelay", settings.levelBuildUpStartDelay, usual.levelBuildUpStartDelay, LongestWait);
        Limit("sceneCooldown", settings.sceneCooldown, usual.sceneCooldown, LongestWait);
        Limit("final_checking_time_multiplier", settings.final_checking_time_multiplier, 1, LongestWait);
        for (int axis = 0; axis < 3; ++axis) {
            Limit("castlePos", settings.cameraZoomParams.castlePos[axis], usual.cameraZoomParams.castlePos[axis],
                  FarthestDistance);
        }
        if (settings.override_boost_ammo && settings.allowed_boosts.empty()) {
            _problems.emplace_back("sublevelJson: override_boost_ammo needs allowed_boosts");
            settings.override_boost_ammo = false;
        }
        text = WriteRecord(settings);
        return !settings.disabled;
    }

    std::vector<std::string>& _problems;
    bool _playable = false;
    std::optional<std::string> _repeated;
};

/// How the log names a level: "Level Keep", or "The level" for one sent as text without a name of its own.
std::string Called(std::string_view name) {
    return name.empty() ? std::string("The level") : Concat("Level ", name);
}

}  // namespace

std::shared_ptr<DataInfoLevel> DataInfoLevel::Parse(std::string_view text, std::string_view source) {
    auto level = std::make_shared<DataInfoLevel>();
    std::string error = "it is not a JSON object";
    const std::optional<Json> json = Json::Parse(text, &error);
    if (!json || !json->IsObject()) {
        Log::Error(Called(source), " cannot be played: ", error);
        return nullptr;
    }
    ReadResult read = ReadParsed(*json, *level);
    const std::string_view name = level->name.empty() ? source : level->name;
    std::vector<std::string>& problems = read.problems;
    Repairs repairs(problems);
    repairs.Apply(*level);
    // Reading keeps only one of the two, and either may be what the level's maker meant: such a file is damaged.
    if (const std::optional<std::string>& repeated = read.repeated ? read.repeated : repairs.RepeatedInSettings()) {
        Log::Error(Called(name), " cannot be played: its member \"", *repeated, "\" is written twice");
        return nullptr;
    }
    for (size_t i = 0; i < std::min(problems.size(), MostProblemsLogged); ++i) {
        Log::Warning(Called(name), ": ", problems[i]);
    }
    if (!repairs.HasPlayableCastle()) {
        Log::Error(Called(name), " cannot be played: Empty Sublevels!");
        return nullptr;
    }
    return level;
}

}  // namespace pelto
