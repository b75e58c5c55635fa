/*
 * Plays the part of an online game service with a local catalogue, a stored record and a sign-in
 * flag. Each report loads the record, changes it and saves it whole, and the values in it never
 * fall. The answers to sign-in, score reports and loading wait in ServiceReplies, so a caller's
 * reply does not run inside its request. ReportScore needs a signed-in player, whereas
 * ReportProgress needs only that the services are available.
 */
#include "platform/services/PlayerServices.h"

#include <algorithm>

#include "platform/base/Resettable.h"
#include "platform/services/Device.h"
#include "platform/services/ServiceReplies.h"
#include "platform/services/Settings.h"
#include "platform/services/StoredRecord.h"
#include "platform/services/views/AchievementsView.h"
#include "platform/services/views/LeaderboardView.h"

namespace pelto {
namespace {

using PlayerServices::Achievement;
using PlayerServices::Reply;

constexpr const char* RecordsKey = "game_services";
constexpr double Complete = 100;  ///< Percent.

struct PlayerRecords {
    std::map<std::string, int> scores;       ///< By leaderboard.
    std::map<std::string, double> progress;  ///< Percent, by achievement.

    void Describe(Fields& fields) {
        fields("scores", scores);
        fields("progress", progress);
    }
};

struct Catalogue {
    std::vector<Achievement> achievements;

    // Read from the resource on construction; a missing resource counts as an empty text.
    Catalogue() { ReadRecord(Resources::ReadText("Data/GameServices").value_or(""), *this); }
    void Describe(Fields& fields) { fields("achievements", achievements); }
};
Resettable<Catalogue> catalogue;

struct SignInState {
    bool signedIn = false;
};
Resettable<SignInState> state;

// Both are moved into the closure, because it runs after this call has returned.
void Answer(Reply reply, std::string error = {}) {
    ServiceReplies::Post([reply = std::move(reply), error = std::move(error)] { reply(error); });
}

template <class View>
View* OpenView(const Reply& closed) {
    // The closure takes a copy of the reply, which leaves the original to answer with if no view
    // opens.
    View* view = ServiceView::Open<View>({Owner::Process(), [closed] { closed(""); }});
    if (!view) {
        Answer(closed, "the view is missing");
    }
    return view;
}

}  // namespace

// The percentage and the completed flag are not listed, since they come from the player's record
// and not from the catalogue. Achievements() fills them in.
void Achievement::Describe(Fields& fields) {
    fields("id", Identifier);
    fields("title", title);
    fields("description", description);
    fields("icon", icon);
    fields("steps", steps);
}

bool PlayerServices::IsAvailable() {
    return Settings::Current().game_services;
}

bool PlayerServices::IsSignedIn() {
    // The flag alone is not enough, as the setting may be switched off after the player has signed
    // in.
    return state->signedIn && IsAvailable();
}

void PlayerServices::SignIn(Reply reply) {
    ServiceReplies::Post([reply = std::move(reply)] {
        // Decided on delivery and not on request, so IsSignedIn() keeps its old answer until then.
        // A failed attempt also ends an earlier sign-in.
        state->signedIn = IsAvailable() && Device::IsNetworkReachable();
        reply(state->signedIn ? "" : "the service is out of reach");
    });
}

std::string PlayerServices::PlayerName() {
    return Settings::Current().player_name;
}

void PlayerServices::ReportScore(const std::string& leaderboard, int score, Reply reply) {
    if (!IsSignedIn()) {
        Answer(std::move(reply), "not signed in");
        return;
    }
    auto records = LoadStoredRecord<PlayerRecords>(RecordsKey);
    // A new leaderboard starts at 0, so a first score of -5 is kept as 0. After 120, a report of
    // 90 leaves 120.
    records.scores[leaderboard] = std::max(records.scores[leaderboard], score);
    SaveStoredRecord(RecordsKey, records);
    Answer(std::move(reply));
}

int PlayerServices::BestScore(const std::string& leaderboard) {
    // Indexing may add the leaderboard with 0, but only to this temporary record, which is not
    // saved.
    return LoadStoredRecord<PlayerRecords>(RecordsKey).scores[leaderboard];
}

std::vector<Achievement> PlayerServices::Achievements() {
    auto records = LoadStoredRecord<PlayerRecords>(RecordsKey);
    std::vector<Achievement> achievements = catalogue->achievements;
    for (Achievement& achievement : achievements) {
        // An achievement without progress gets 0. The clamp's upper bound is Complete itself, so
        // the exact comparison below holds for anything stored at 100 or above, and 99.9 is not
        // completed.
        achievement.percent = std::clamp(records.progress[achievement.Identifier], 0.0, Complete);
        achievement.Completed = achievement.percent == Complete;
    }
    return achievements;
}

void PlayerServices::LoadAchievements(Callback<const std::vector<Achievement>&> reply) {
    if (IsAvailable()) {
        // The list is built on delivery, so it includes progress reported in the meantime.
        ServiceReplies::Post([reply = std::move(reply)] { reply(Achievements()); });
    }
}

int PlayerServices::AchievementSteps(const std::string& id) {
    const auto found = std::ranges::find(catalogue->achievements, id, &Achievement::Identifier);
    return found == catalogue->achievements.end() ? 0 : found->steps;
}

void PlayerServices::ReportProgress(const std::string& id, double percent) {
    if (!IsAvailable()) {
        return;
    }
    auto records = LoadStoredRecord<PlayerRecords>(RecordsKey);
    // Capped first, then compared with the old value: with 40 stored, a report of 25 leaves 40 and
    // one of 130 gives 100. An id that the catalogue does not list is stored as well.
    records.progress[id] = std::max(records.progress[id], std::min(percent, Complete));
    SaveStoredRecord(RecordsKey, records);
}

void PlayerServices::ShowLeaderboard(const std::string& leaderboard, Reply closed) {
    // When no view opens, OpenView has already posted the error as the answer.
    if (auto* view = OpenView<LeaderboardView>(closed)) {
        view->Show(PlayerName(), BestScore(leaderboard));
    }
}

void PlayerServices::ShowAchievements(Reply closed) {
    if (auto* view = OpenView<AchievementsView>(closed)) {
        view->Show(Achievements());
    }
}

}  // namespace pelto
