#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class Label;
class SimpleDialog;

/// Shows the gems that won levels have saved up, and pays them out.
class PiggyBankPanel final : public Component {
public:
    Ref<Label> gems_text;
    Ref<Label> piggy_bank_count_text;
    Ref<SimpleDialog> simple_dialog;
    Ref<SceneObject> offers;  ///< Says that the season doubles them.

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;

    void Show(Action action = {});
    void UpdateView();
    void Close();
    void BreakTapped();
    void SaveRewards();

private:
    static int Payout();

    Action on_close;
};

}  // namespace pelto
