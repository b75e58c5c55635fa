#include "platform/render/Light.h"

#include "platform/render/Roster.h"

namespace pelto {

void Light::Describe(Fields& fields) {
    fields("type", type);
    fields("color", color);
    fields("intensity", intensity);
    fields("range", range);
    fields("flicker", flicker);
    fields("shadows", shadows);
}

void Light::OnEnable() {
    Roster<Light>::Join(*this);
}
void Light::OnDisable() {
    Roster<Light>::Leave(*this);
}

Vec3 Light::Radiance() const {
    constexpr float FlickersPerSecond = 9;
    const float waver = Noise(Clock::Now() * FlickersPerSecond, static_cast<float>(Id().slot)) * 2 - 1;
    return Vec3(color.r, color.g, color.b) * intensity * (1 + flicker * waver);
}

}  // namespace pelto
