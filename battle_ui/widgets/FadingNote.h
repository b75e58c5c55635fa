#pragma once

namespace pelto {

class Label;
class SceneObject;

namespace FadingNote {  /// Shows an object's label for a second and then fades it. The object stays active.
void Show(SceneObject& note, Label& label, float fadeSeconds, bool realTime = false);
}

}  // namespace pelto
