/*
 * Declares the graphics page, whose handlers store a choice and then redraw the switches from what
 * is stored.
 */
#pragma once

#include "platform/scene/Component.h"

namespace pelto {

class OnOffButton;

/// The options' page of quality and effects.
class GraphicsPanel final : public Component {
public:
    Ref<OnOffButton> particles_button;
    Ref<OnOffButton> automatic_button;
    Ref<OnOffButton> show_fps_button;
    std::vector<Ref<OnOffButton>> quality_buttons;  ///< From the lowest level.

    void Describe(Fields& fields) override;
    void DescribeHandlers(Handlers& handlers) override;
    void OnEnable() override;

    void UpdateButtons();
    // Stores the highest level if none has been chosen, so it does more than redraw.
    void UpdateQualityButtons();
    void SetQualityButtonsToOff();
    void SetQualityLevel(int level);

    // The number is both the stored level and the index in quality_buttons, so the order of that
    // list must match.
    void FastestTapped() { SetQualityLevel(0); }
    void FastTapped() { SetQualityLevel(1); }
    void SimpleTapped() { SetQualityLevel(2); }
    void GoodTapped();
    void AutomaticTapped();
    void ParticlesTapped();
    void ShowFPSTapped();
    void Close();

private:
    void Changed();
};

}  // namespace pelto
