#pragma once

#include "platform/scene/Callback.h"

namespace pelto {

/// The game's use of the platform's game services: signing in, the masters leaderboard and the achievements view.
class GameServices {
public:
    struct CallParams {
        Action onSuccess;
        Action onFail;
    };

    GameServices() = delete;

    static bool IsSignedIn();
    static void Authenticate(CallParams callParams = {});

    /// These sign the player in first if need be, and run `onFail` when that fails.
    static void ShowMastersLeaderboard(Action onFail = {});
    static void ShowAchievements(Action onFail = {});

    /// Dropped unless the player is signed in.
    static void ReportMasterScore(int score);
};

}  // namespace pelto
