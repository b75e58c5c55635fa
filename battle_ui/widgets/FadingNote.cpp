/*
 * Shows a note at full opacity, then fades its label after a one-second delay.
 */
#include "battle_ui/widgets/FadingNote.h"

#include "platform/animation/Tween.h"
#include "platform/ui/Label.h"

namespace pelto {

void FadingNote::Show(SceneObject& note, Label& label, float fadeSeconds, bool realTime) {
    // Ends an earlier fade, which would otherwise go on dimming the label shown anew.
    Tween::CancelAll(note);
    label.SetAlpha(1);
    note.SetActive(true);
    Tween::Value(note, 1.0f, 0.0f, fadeSeconds,
                 [text = Ref(label)](float alpha) {
                     if (text) {
                         text->SetAlpha(alpha);
                     }
                 })
        .SetDelay(1)
        .SetRealTime(realTime);
}

}  // namespace pelto
