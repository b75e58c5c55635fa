#pragma once

#include "core/data/state/DataPVPReport.h"
#include "platform/scene/Component.h"

namespace pelto {

class AmmoButton;
class Label;

/// How a rival did on one level, with the offer of a rematch.
class PVPReportRow final : public Component {
public:
    Ref<Label> levelTitle;
    Ref<Label> username;
    Ref<Label> score;
    Ref<Label> rank;
    Ref<SceneObject> winnerLabel;
    std::vector<Ref<AmmoButton>> ammo;

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;

    void Init(const DataPVPReportEntry& shown);
    void UpdateView();
    void RematchTapped();
    /// Rewards of a rematch are not collected from the row.
    void CollectTapped() {}

private:
    DataPVPReportEntry entry;
};

}  // namespace pelto
