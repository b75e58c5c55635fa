/*
 * Keeps `current_wind` wandering within `wind_range`. `StartWind` waits a random time,
 * `ChangeWind` eases to a new strength, and the end of that shift starts the next wait. The cycle
 * runs while the component is enabled.
 */
#include "level/scenery/ChangingWind.h"

#include "platform/base/Random.h"

namespace pelto {
namespace {

float Within(const Vec2& range) {
    return CosmeticRandom::Range(range.x, range.y);
}

}  // namespace

void ChangingWind::Describe(Fields& fields) {
    fields("wind_change_delay", wind_change_delay);
    fields("wind_range", wind_range);
    fields("wind_ease_type", wind_ease_type);
}

void ChangingWind::OnCreate() {
    current_wind = Within(wind_range);
}

void ChangingWind::OnEnable() {
    instance = this;
    StartWind();
}

void ChangingWind::OnDisable() {
    // While one landscape fades into the next, the old one's wind goes last.
    if (instance == this) {
        instance = nullptr;
    }
    StopWind();
    // A shift under way must end too, or its completion would start the next wait.
    Tween::CancelOwnedBy(this);
}

void ChangingWind::StartWind() {
    // Drops a call that is still waiting, so that only one cycle runs.
    StopWind();
    CallAfter("ChangeWind", Within(wind_change_delay), [this] { ChangeWind(); });
}

void ChangingWind::StopWind() {
    CancelCall("ChangeWind");
}

void ChangingWind::ChangeWind() {
    const float strength = Within(wind_range);
    // A shift lasts half of a drawn delay, so at most 5 seconds with the default range.
    Tween::Value(*this, current_wind, strength, Within(wind_change_delay) / 2,
                 [this](float wind) { current_wind = wind; })
        .SetEase(wind_ease_type)
        .OnComplete(this, [this] { StartWind(); });
}

}  // namespace pelto
