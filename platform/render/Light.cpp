/*
 * Turns the scene's enabled lights into the few lamps that one view is lit by. Lights join a
 * roster while enabled; a choice ranks those in view, cuts the ranking to the budget and moves the
 * shares of its last pick towards the new one. It carries that pick and its time from call to
 * call, so each camera needs a choice of its own.
 */
#include "platform/render/Light.h"

#include "platform/render/Roster.h"
#include "platform/render/View.h"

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
    // Noise from 0 to 1 becomes a waver from -1 to 1, so a flicker of 0.2 moves the intensity
    // between 0.8 and 1.2 of itself. The slot as second coordinate keeps lamps from wavering in
    // step.
    const float waver = Noise(Clock::Now() * FlickersPerSecond, static_cast<float>(Id().slot)) * 2 - 1;
    return Vec3(color.r, color.g, color.b) * intensity * (1 + flicker * waver);
}

Bounds Light::Reach() const {
    return Bounds::Around(Position(), Vec3(2 * range));
}

namespace {

/// The lamps in view, those that light most of it first.
std::vector<const Light*> RankLamps(const View& view) {
    std::vector<const Light*> lamps;
    for (const Light* light : Roster<Light>::All()) {
        if (light->type == LightType::Point && light->intensity > 0 && light->range > 0 && view.Sees(light->Reach())) {
            lamps.push_back(light);
        }
    }
    std::ranges::stable_sort(lamps, {}, [&](const Light* lamp) {
        // Lowest first: a lamp 10 away with intensity 1 and range 10 scores 1 and goes before one
        // 5 away with intensity 0.5 and range 5, which scores 2. The test above keeps the divisor
        // over zero.
        return Distance(lamp->Position(), view.position) / (lamp->intensity * lamp->range);
    });
    return lamps;
}

}  // namespace

const std::vector<LitLamp>& LampChoice::Choose(const View& view, int budget, float now) {
    constexpr float LongGap = 0.5f;
    // A change of quality shows at once, as does a picture after a pause or in a new battle, whose clock starts again.
    const bool afresh = _last < 0 || now < _last || now - _last > LongGap || budget != _budget;
    // A frame 0.05 s after the last moves shares by 0.25, so a fade takes four. A step of 1 ends
    // every fade within this call.
    const float step = afresh ? 1 : (now - _last) / FadeSeconds;
    _last = now;
    _budget = budget;
    std::vector<const Light*> wanted = RankLamps(view);
    wanted.resize(std::min(wanted.size(), static_cast<size_t>(std::max(budget, 0))));

    std::vector<LitLamp> lit;
    std::vector<EntityId> ids;
    for (size_t i = 0; i < _lit.size(); ++i) {
        // The id at the same index is asked first, as the kept pointer may outlive its lamp.
        if (!_ids[i].IsAlive()) {
            continue;
        }
        const bool kept = std::ranges::find(wanted, _lit[i].lamp) != wanted.end();
        const float share = kept ? std::min(_lit[i].share + step, 1.0f) : _lit[i].share - step;
        // A lamp that is fading out still holds its place in the budget until its share reaches 0,
        // which is what makes a newcomer below wait.
        if (share > 0 && std::ssize(lit) < budget) {
            lit.push_back({_lit[i].lamp, share});
            ids.push_back(_ids[i]);
        }
    }
    for (const Light* lamp : wanted) {
        const bool known = std::ranges::any_of(lit, [&](const LitLamp& shown) { return shown.lamp == lamp; });
        if (!known && std::ssize(lit) < budget) {
            lit.push_back({lamp, std::min(step, 1.0f)});
            ids.push_back(lamp->Id());
        }
    }
    _lit = std::move(lit);
    _ids = std::move(ids);
    return _lit;
}

}  // namespace pelto
