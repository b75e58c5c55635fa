/*
 * Fills the achievements screen: Show makes one row under `list` for each achievement, in the
 * order given, then sums up how many are completed. Rows are added and none removed, so Show is
 * meant for a freshly opened view.
 */
#include "platform/services/views/AchievementsView.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace pelto {

void AchievementRow::Describe(Fields& fields) {
    fields("icon", icon);
    fields("title", title);
    fields("description", description);
    fields("fill", fill);
    fields("count", count);
    fields("completedMark", completedMark);
}

// The steps done are worked out from the percentage and rounded, as 33.3 percent of 3 steps is
// 0.999 and should read as 1. The mark follows the achievement's own flag, not the percentage.
void AchievementRow::Show(const PlayerServices::Achievement& achievement) {
    const double share = achievement.percent / 100;
    icon->sprite = Resources::Named<Sprite>(achievement.icon);
    title->SetText(achievement.title);
    description->SetText(achievement.description);
    fill->fillAmount = static_cast<float>(share);
    count->SetText(Concat(GroupDigits(std::llround(share * achievement.steps)), " / ", GroupDigits(achievement.steps)));
    completedMark->SetActive(achievement.Completed);
}

void AchievementsView::Describe(Fields& fields) {
    fields("row", row);
    fields("list", list);
    fields("summary", summary);
}

void AchievementsView::Show(const std::vector<PlayerServices::Achievement>& achievements) {
    for (const PlayerServices::Achievement& achievement : achievements) {
        Scene::Instantiate<AchievementRow>(row, list)->Show(achievement);
    }
    const auto completed = std::ranges::count(achievements, true, &PlayerServices::Achievement::Completed);
    summary->SetText(Concat(completed, " / ", achievements.size()));
}

}  // namespace pelto
