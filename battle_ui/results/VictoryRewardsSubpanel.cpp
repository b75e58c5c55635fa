/*
 * Switches on the two margin objects of a reward row when the `HideChest` handler fires; nothing
 * here switches them off again.
 */
#include "battle_ui/results/VictoryRewardsSubpanel.h"

namespace pelto {

void VictoryRewardsSubpanel::Describe(Fields& fields) {
    fields("leftMargin", leftMargin);
    fields("rightMargin", rightMargin);
}

void VictoryRewardsSubpanel::DescribeHandlers(Handlers& handlers) {
    handlers("HideChest", [this] { HideChest(); });
}

void VictoryRewardsSubpanel::HideChest() {
    leftMargin->SetActive(true);
    rightMargin->SetActive(true);
}

}  // namespace pelto
