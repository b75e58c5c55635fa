/*
 * Hands out the current light and air by reference, so that a change made through it reaches
 * whoever asks next, and lists every value under the name by which field visitors know it.
 */
#include "platform/render/Lighting.h"

#include "platform/base/Resettable.h"

namespace pelto {

Lighting& Lighting::Current() {
    return *Resettable<Lighting>();
}

void Lighting::Describe(Fields& fields) {
    fields("ambientSky", ambientSky);
    fields("ambientEquator", ambientEquator);
    fields("ambientGround", ambientGround);
    fields("sunColor", sunColor);
    fields("sunRotation", sunRotation);
    fields("shadowDistance", shadowDistance);
    fields("skyTop", skyTop);
    fields("skyHorizon", skyHorizon);
    fields("horizon", horizon);
    fields("fog", fog);
    fields("fogColor", fogColor);
    fields("fogStart", fogStart);
    fields("fogEnd", fogEnd);
}

}  // namespace pelto
