#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class AmmoButton;
class AmmoPanel;

/// One shot on its way from a crate into the queue: its button flies to the middle of the screen, rests, and joins the
/// row. It has an object of its own because the crate is gone long before it ends.
class AmmoDelivery final : public Component {
public:
    /// Puts a button on the screen, at a point given in shares of it from the bottom left.
    static void Present(AmmoButton& button, const Vec2& viewportPoint);

    void Start(AmmoButton& button, float flightSeconds, float restSeconds);

private:
    void MoveAndScale(const Vec2& position, float scale, std::function<void()> on_complete);
    void FlyToPreview();
    void MoveToAmmoPanel();
    void MergeInto(AmmoButton& held);
    void JoinRow(AmmoPanel& panel);
    void Finish();

    Ref<AmmoButton> _ammo_button;
    float _flight_seconds = 0;
    float _rest_seconds = 0;
};

}  // namespace pelto
