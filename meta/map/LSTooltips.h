#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// The small bubbles that explain the map's counters. A finger anywhere puts them away.
class LSTooltips final : public Component {
public:
    Ref<SceneObject> xpInfo;  ///< Not shown: the rank explains itself.
    Ref<SceneObject> chestsInfo;
    Ref<SceneObject> coinsInfo;
    Ref<SceneObject> gemsInfo;
    Ref<SceneObject> boostsInfo;
    Ref<SceneObject> gifts_info;
    Ref<SceneObject> gifts_info_big;  ///< Stays until it is closed.
    float auto_hide_time = 4;         ///< Seconds.

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;

    void HideAll();
    void ShowXPInfo();
    void ShowChestsInfo();
    void ShowCoinsInfo();
    void ShowGemsInfo();
    void ShowBoostsInfo();
    void ShowGiftsInfo();

private:
    /// Shows a hidden tooltip or hides a shown one, and puts it back as it was after `auto_hide_time`. The call names
    /// must be literals.
    void Toggle(SceneObject* tooltip, std::string_view restoreCall);
    void ShowSoon(SceneObject* tooltip);
};

}  // namespace pelto
