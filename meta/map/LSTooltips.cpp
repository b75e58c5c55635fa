#include "meta/map/LSTooltips.h"

#include "core/sound/SoundManager.h"
#include "core/sound/Sounds.h"

namespace pelto {

void LSTooltips::Describe(Fields& fields) {
    fields("xpInfo", xpInfo);
    fields("chestsInfo", chestsInfo);
    fields("coinsInfo", coinsInfo);
    fields("gemsInfo", gemsInfo);
    fields("boostsInfo", boostsInfo);
    fields("gifts_info", gifts_info);
    fields("gifts_info_big", gifts_info_big);
    fields("auto_hide_time", auto_hide_time);
}

void LSTooltips::DescribeHandlers(Handlers& handlers) {
    handlers("ShowXPInfo", [this] { ShowXPInfo(); });
    handlers("ShowChestsInfo", [this] { ShowChestsInfo(); });
    handlers("ShowCoinsInfo", [this] { ShowCoinsInfo(); });
    handlers("ShowGemsInfo", [this] { ShowGemsInfo(); });
    handlers("ShowBoostsInfo", [this] { ShowBoostsInfo(); });
    handlers("ShowGiftsInfo", [this] { ShowGiftsInfo(); });
}

void LSTooltips::HideAll() {
    CancelCalls();
    for (SceneObject* tooltip : {chestsInfo, coinsInfo, gemsInfo, gifts_info, boostsInfo}) {
        if (tooltip) {
            tooltip->SetActive(false);
        }
    }
}

void LSTooltips::ShowXPInfo() {
    Show(nullptr, false);
}

void LSTooltips::ShowChestsInfo() {
    Show(chestsInfo, true);
}

void LSTooltips::ShowCoinsInfo() {
    Show(coinsInfo, false);
}

void LSTooltips::ShowGemsInfo() {
    Show(gemsInfo, true);
}

void LSTooltips::ShowBoostsInfo() {
    Show(boostsInfo, true);
}

void LSTooltips::ShowGiftsInfo() {
    Show(gifts_info_big, false);
}

void LSTooltips::Show(SceneObject* tooltip, bool briefly) {
    HideAll();
    SoundManager::PlayOneShot(Sounds::click_positive);
    // A button hears of a tap before the map hears of the finger, and the map hides all tooltips.
    CallAfter("Show", 0, [tooltip = Ref(tooltip)] {
        if (tooltip) {
            tooltip->SetActive(true);
        }
    });
    if (briefly) {
        CallAfter("Hide", auto_hide_time, [this] { HideAll(); });
    }
}

}  // namespace pelto
