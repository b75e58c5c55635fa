/*
 * Pairs the fields of a castle's settings and its camera with their keys, for the text held in
 * SublevelJsonData::sublevelJson.
 */
#include "level/file/SublevelSettings.h"

#include "platform/data/Fields.h"

namespace pelto {

void CameraZoomParams::Describe(Fields& fields) {
    // `seat` has no key here because the loader works it out.
    fields("castlePos", castlePos);
    fields("automatic", automatic);
    fields("use_ratio_adjustment", use_ratio_adjustment);
}

void SublevelSettings::Describe(Fields& fields) {
    fields("distanceToWeapon", distanceToWeapon);
    fields("distanceToNext", distanceToNext);
    // A separate value from the `disabled` of the SublevelJsonData around this text.
    fields("disabled", disabled);
    fields("levelBuildUpStartDelay", levelBuildUpStartDelay);
    fields("sceneCooldown", sceneCooldown);
    fields("dynamicScene", dynamicScene);
    fields("useHalfCapsule", useHalfCapsule);
    // Stored as a number, so a new landscape belongs at the enum's end.
    fields("bg", bg);
    fields("changeBG", changeBG);
    fields("final_checking_time_multiplier", final_checking_time_multiplier);
    fields("sky_color", sky_color);
    fields("override_sky_color", override_sky_color);
    fields("override_boost_ammo", override_boost_ammo);
    fields("allowed_boosts", allowed_boosts);
    fields("cameraZoomParams", cameraZoomParams);
}

}  // namespace pelto
