#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// The list of rivals' results. The rows are copies of the first, which stays hidden, and their parent lays them out.
class PVPReportPanel final : public Component {
public:
    Ref<SceneObject> first_row;

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;

    void Show();
    void Close();
    void Clear();

private:
    std::vector<Ref<SceneObject>> rows;
};

}  // namespace pelto
