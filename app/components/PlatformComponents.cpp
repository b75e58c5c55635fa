/*
 * Registers the platform's component types for interface, animation, sound and service views. It
 * is the first group that Game::Configure registers, after the layers and the collision matrix.
 */
#include "app/components/Components.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/views/AchievementsView.h"
#include "platform/services/views/LeaderboardView.h"
#include "platform/services/views/RatingView.h"
#include "platform/services/views/RewardedVideoView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FrameRateCounter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

namespace pelto {

void RegisterPlatformComponents() {
    // In no particular order.
    PELTO_COMPONENT(Button);
    // The macro takes both the type and the name from its one argument, so the two cannot drift
    // apart.
    PELTO_COMPONENT(Canvas);
    PELTO_COMPONENT(Image);
    PELTO_COMPONENT(Label);
    PELTO_COMPONENT(Layout);
    PELTO_COMPONENT(Mask);
    PELTO_COMPONENT(ScrollView);
    PELTO_COMPONENT(UiGroup);
    PELTO_COMPONENT(UiRect);
    PELTO_COMPONENT(Animator);
    PELTO_COMPONENT(AudioSource);
    PELTO_COMPONENT(FrameRateCounter);
    PELTO_COMPONENT(AchievementsView);
    PELTO_COMPONENT(LeaderboardView);
    PELTO_COMPONENT(RatingView);
    PELTO_COMPONENT(RewardedVideoView);
    // AchievementRow has no include named after it; its declaration comes in through one of the
    // headers above.
    PELTO_COMPONENT(AchievementRow);
}

}  // namespace pelto
