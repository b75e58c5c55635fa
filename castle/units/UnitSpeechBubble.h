#pragma once

#include <optional>
#include <string>

#include "core/utils/MinMax.h"
#include "platform/scene/Component.h"

namespace pelto {

class Camera;
class EffectModifier;
class SpriteRenderer;
class WorldText;

/// What a defender says in a story. The balloon fits its text, keeps its size on the screen however far away the
/// camera is, leans inwards at the screen's edges, and hangs below a speaker who has no room above. Where it would hide
/// the arrow over a goal, it leans aside or hangs below instead, if it has room there. It is always wholly on the
/// screen, even when its speaker is not.
class UnitSpeechBubble final : public Component {
public:
    Ref<WorldText> textMesh;
    Ref<EffectModifier> effect;
    /// Optional, and the parent of the text. Its own parent is the tip of the tail, and is laid out in canvas units.
    Ref<SpriteRenderer> balloon;
    Vec2 padding{26, 20};  ///< Canvas units round the text.
    float tailLength = 0;  ///< Canvas units from the tip to the balloon.
    /// Optional, below the tip. Drawn for a balloon above the speaker, and turned upside down for one below.
    Ref<SceneObject> tail;

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

    /// The bubble hides itself after `delay` seconds.
    void ShowText(const std::string& text, float delay);

private:
    struct Placement {
        bool below = false;
        float lean = 0;      ///< Canvas units from the tip to the middle of the balloon, along the screen.
        bool aside = false;  ///< Moved from its usual place to leave an arrow in sight.
    };

    /// The screen in the units that the balloon is laid out in.
    Vec2 ScreenSize() const;
    /// Where the tail's tip points: just above the speaker, or just below.
    Vec3 TipPosition(bool below) const;
    Vec2 TipOnScreen(const Camera& camera, bool below) const;
    void PointAtSpeaker(SceneObject& tip, const Camera& camera, bool below) const;
    /// Whether the whole balloon is on the screen when it is above the speaker, or below.
    bool Fits(const Camera& camera, bool below) const;
    /// The least lean that keeps the balloon on the screen, within what its tail allows.
    float UsualLean(const Camera& camera, bool below) const;
    /// The usual place, unless it hides the arrow over a goal and another place on the screen does not.
    Placement Choose(const Camera& camera) const;
    /// The leans that keep the balloon on the screen, within what its tail allows. The least can exceed the most.
    MinMax LeanRange(const Camera& camera, bool below) const;
    /// The wanted place once it has been wanted for a moment, or at once for a new line or when the old place has gone
    /// off the screen; until then where it was.
    Placement Settle(const Camera& camera, const Placement& wanted);
    /// Whether neither the balloon nor its tail would cover any of these parts of the screen.
    bool Clear(const Camera& camera, const Placement& placement, const std::vector<Rect>& marks) const;
    void KeepOnScreen(SceneObject& tip, const Camera& camera, const Placement& placement) const;

    float _shown_at = 0;
    std::optional<Placement> _placed;
    float _placed_at = 0;  ///< When the balloon was last where it was wanted.
};

}  // namespace pelto
