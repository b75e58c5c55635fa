/*
 * Opens the leaderboard and achievements views and reports scores, with sign-in as the gate. A
 * view asked for by a signed-out player becomes the success action of a sign-in, so it opens once
 * that succeeds. Scores never start a sign-in.
 */
#include "core/services/GameServices.h"

#include "core/Consts.h"
#include "platform/services/PlayerServices.h"
#include "platform/services/Settings.h"

namespace pelto {
namespace {

void ShowLeaderboardView() {
    PlayerServices::ShowLeaderboard(std::string(Consts::LeaderboardMastersID),
                                    {Owner::Process(), [](const std::string& error) {
                                         Log::Info("Leaderboard view dismissed.");
                                         // The answer comes when the view is dismissed; an empty
                                         // text means there was no error.
                                         if (!error.empty()) {
                                             Log::Info("Error= ", error, ".");
                                         }
                                     }});
}

void ShowAchievementsView() {
    PlayerServices::ShowAchievements({Owner::Process(), [](const std::string& error) {
                                          Log::Info("Achievements view dismissed.");
                                          if (!error.empty()) {
                                              Log::Info("Error= ", error, ".");
                                          }
                                      }});
}

// Takes a plain function, so that the same view can be opened now or serve as the success action
// later. When the player is already signed in, onFail is never run, not even if the view itself
// reports an error.
void ShowOnceSignedIn(void (*show)(), Action onFail) {
    if (GameServices::IsSignedIn()) {
        show();
    } else {
        GameServices::Authenticate({.onSuccess = {Owner::Process(), show}, .onFail = std::move(onFail)});
    }
}

// Runs exactly one of the two actions, chosen by whether the error text is empty.
void OnSignInAnswered(const GameServices::CallParams& callParams, const std::string& error) {
    if (!error.empty()) {
        Log::Info("Sign-In Failed with error ", error);
        callParams.onFail();
        return;
    }
    Log::Info("Sign-In Successfully");
    Log::Info("Local User Details : ", PlayerServices::PlayerName());
    callParams.onSuccess();
}

}  // namespace

bool GameServices::IsSignedIn() {
    return PlayerServices::IsSignedIn();
}

void GameServices::Authenticate(CallParams callParams) {
    // Without the service there will be no answer to wait for, so the failure is reported at once.
    if (!PlayerServices::IsAvailable()) {
        callParams.onFail();
        return;
    }
    PlayerServices::SignIn(
        {Owner::Process(), [callParams](const std::string& error) { OnSignInAnswered(callParams, error); }});
}

void GameServices::ShowMastersLeaderboard(Action onFail) {
    ShowOnceSignedIn(ShowLeaderboardView, std::move(onFail));
}

void GameServices::ShowAchievements(Action onFail) {
    ShowOnceSignedIn(ShowAchievementsView, std::move(onFail));
}

void GameServices::ReportMasterScore(int score) {
    // A score that can't be sent is not kept for later.
    if (Settings::Current().development_editor || !IsSignedIn()) {
        return;
    }
    const auto logAnswer = [score](const std::string& error) {
        Log::Info(error.empty() ? Concat("New score reported: ", score, ".") : Concat("Error = ", error, "."));
    };
    PlayerServices::ReportScore(std::string(Consts::LeaderboardMastersID), score, {Owner::Process(), logAnswer});
}

}  // namespace pelto
