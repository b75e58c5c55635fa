/*
 * Answers the map's info buttons by hiding the tooltips that are up and, for all but XP, asking
 * for another. Showing is put off through a call named "Show", which all tooltips share, so
 * HideAll can withdraw it. Chests, gems and boosts also change once more by timer after
 * `auto_hide_time`.
 */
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
    // A show still waiting would otherwise bring its tooltip up after everything had been hidden.
    CancelCall("Show");
    // The big gifts notice is not in this list, so it stays up.
    for (SceneObject* tooltip : {chestsInfo, coinsInfo, gemsInfo, gifts_info, boostsInfo}) {
        if (tooltip) {
            tooltip->SetActive(false);
        }
    }
}

void LSTooltips::ShowXPInfo() {
    HideAll();
    SoundManager::PlayOneShot(Sounds::click_positive);
}

void LSTooltips::ShowChestsInfo() {
    HideAll();
    ShowSoon(chestsInfo);
    // Counted from the first tap: tapping again does not keep it up longer.
    CallAfter("HideChests", auto_hide_time, [this] {
        if (chestsInfo) {
            chestsInfo->SetActive(false);
        }
    });
    SoundManager::PlayOneShot(Sounds::click_positive);
}

void LSTooltips::ShowCoinsInfo() {
    HideAll();
    ShowSoon(coinsInfo);
    SoundManager::PlayOneShot(Sounds::click_positive);
}

void LSTooltips::ShowGemsInfo() {
    Toggle(gemsInfo, "RestoreGems");
}

void LSTooltips::ShowBoostsInfo() {
    Toggle(boostsInfo, "RestoreBoosts");
}

void LSTooltips::ShowGiftsInfo() {
    HideAll();
    ShowSoon(gifts_info_big);
    SoundManager::PlayOneShot(Sounds::click_positive);
}

void LSTooltips::Toggle(SceneObject* tooltip, std::string_view restoreCall) {
    // Without this, a timer left from an earlier tap could set the tooltip back too soon.
    CancelCall(restoreCall);
    // Has to be read before HideAll, which switches the tooltip off. With the default 4 seconds, a
    // hidden tooltip is shown and then hidden after 4; a shown one is hidden and then shown again
    // after 4.
    const bool wasShown = tooltip && tooltip->IsActiveSelf();
    HideAll();
    if (!wasShown) {
        ShowSoon(tooltip);
    }
    CallAfter(restoreCall, auto_hide_time, [tooltip = Ref(tooltip), wasShown] {
        if (tooltip) {
            tooltip->SetActive(wasShown);
        }
    });
    SoundManager::PlayOneShot(Sounds::click_positive);
}

void LSTooltips::ShowSoon(SceneObject* tooltip) {
    // A button hears of a tap before the map hears of the finger, and the map hides all tooltips.
    CallAfter("Show", 0, [tooltip = Ref(tooltip)] {
        if (tooltip) {
            tooltip->SetActive(true);
        }
    });
}

}  // namespace pelto
