#pragma once

#include <string>
#include <vector>

#include "platform/data/Fields.h"
#include "platform/scene/Callback.h"

/// The platform's game services: a signed-in player, leaderboards and achievements. Here the player is local and their
/// records are kept in the preferences. The resource "Data/GameServices" lists the achievements. Answers arrive in a
/// later frame, with an error text that is empty on success.
namespace pelto::PlayerServices {

using Reply = Callback<const std::string&>;

struct Achievement {
    std::string Identifier;
    std::string title;
    std::string description;
    std::string icon;  ///< The name of a sprite.
    int steps = 1;
    double percent = 0;  ///< The best progress reported, up to 100.
    bool Completed = false;

    void Describe(Fields& fields);
};

bool IsAvailable();
bool IsSignedIn();
void SignIn(Reply reply);
std::string PlayerName();

/// A leaderboard keeps the best score reported.
void ReportScore(const std::string& leaderboard, int score, Reply reply);
int BestScore(const std::string& leaderboard);

/// All of them, in the order listed.
std::vector<Achievement> Achievements();
/// No answer comes while the services are not available.
void LoadAchievements(Callback<const std::vector<Achievement>&> reply);
/// 0 for an achievement that is not listed.
int AchievementSteps(const std::string& id);
void ReportProgress(const std::string& id, double percent);

/// The views are the templates "LeaderboardView" and "AchievementsView". The answer comes when they are closed.
void ShowLeaderboard(const std::string& leaderboard, Reply closed);
void ShowAchievements(Reply closed);

}  // namespace pelto::PlayerServices
