#pragma once

#include <memory>

#include "core/data/LootPerThing.h"
#include "core/data/info/DataPlayOnCosts.h"
#include "level/LevelStats.h"
#include "level/file/DataInfoLevel.h"

namespace pelto {

class Ammo;
class Loot;
struct DataStateLevel;

/// One play of a level: its file, the player's saved progress on it, and what the play gathers as it goes.
class Level {
public:
    LootPerThing goldRewards;

    /// `state` must outlive it.
    Level(std::shared_ptr<const DataInfoLevel> info, DataStateLevel& state);
    ~Level();

    const DataInfoLevel& Info() const { return *_level_info; }
    DataStateLevel& State() const { return _level_state; }
    LevelStats& Stats() { return _stats; }
    const LevelStats& Stats() const { return _stats; }
    pelto::Ammo& Ammo() const { return *_ammo; }
    pelto::Loot& Loot() const { return *_loot; }

    int LevelNumber() const;
    int Highscore() const;
    bool HasBeenCompleted() const;
    /// Gems that this play adds to the piggy bank.
    int PiggyBank() const { return _piggy_bank; }

    int BonusScore() const { return _bonusScore; }
    void SetBonusScore(int score) { _bonusScore = score; }
    bool HeavyDestruction() const { return _heavyDestruction; }
    void SetHeavyDestruction(bool reached) { _heavyDestruction = reached; }
    bool IsScoreLevel() const { return _isScoreLevel; }
    void SetIsScoreLevel(bool value) { _isScoreLevel = value; }
    bool HasPiggyBank() const { return _hasPiggyBank; }
    void SetHasPiggyBank(bool value) { _hasPiggyBank = value; }
    bool GiftBoxFound() const { return _giftBoxFound; }
    void SetGiftBoxFound(bool found) { _giftBoxFound = found; }
    /// Play-ons taken so far.
    int PlayOnTry() const { return _play_on_try; }
    void SetPlayOnTry(int count) { _play_on_try = count; }
    int NextFreeBoostScore() const { return _nextFreeBoostScore; }
    void SetNextFreeBoostScore(int score) { _nextFreeBoostScore = score; }
    int PrevFreeBoostScore() const { return _prevFreeBoostScore; }
    void SetPrevFreeBoostScore(int score) { _prevFreeBoostScore = score; }
    int GemsAtStart() const { return _gemsAtStart; }
    void SetGemsAtStart(int gems) { _gemsAtStart = gems; }

    /// Also true when there are no prices to offer a play-on at.
    bool PlayOnMaxTryReached() const;
    DataPlayOnCosts::PlayOnCost GetCurrentPlayOnCosts() const;
    bool AllSublevelUnitsCrushed() const;
    /// Required or not; null when there is none.
    const DataLevelGoal* GetScoreGoal() const;
    int GetGoldScore() const;

    const DataFreeBoostInfo& GetFreeBoostsInfo() const;
    /// Both are 0 where the milestones and their step give no answer.
    int GetNextFreeBoostScore(int score) const;
    int GetPrevFreeBoostScore(int score) const;
    void SetNextFreeBoostValues();

    /// Stores this play's score, better or not.
    void NewHighscore();
    /// Records heavy destruction if the play has reached it, and says whether it has.
    bool CheckDestructionRate();
    void GeneratePiggyBank();
    /// Pays the loot and the piggy bank's gems, each time it is called.
    void Save();

private:
    std::shared_ptr<const DataInfoLevel> _level_info;
    DataStateLevel& _level_state;
    LevelStats _stats;
    std::unique_ptr<pelto::Ammo> _ammo;
    std::unique_ptr<pelto::Loot> _loot;
    int _play_on_try = 0;
    int _piggy_bank = 0;
    int _bonusScore = 0;
    int _nextFreeBoostScore = 0;
    int _prevFreeBoostScore = 0;
    int _gemsAtStart = 0;
    bool _heavyDestruction = false;
    bool _isScoreLevel = false;
    bool _hasPiggyBank = false;
    bool _giftBoxFound = false;
};

}  // namespace pelto
