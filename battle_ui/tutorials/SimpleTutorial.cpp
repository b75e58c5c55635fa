/*
 * Passes a line of text on to the label held in its field.
 */
#include "battle_ui/tutorials/SimpleTutorial.h"

#include "platform/ui/Label.h"

namespace pelto {

void SimpleTutorial::Describe(Fields& fields) {
    fields("text", text);
}

void SimpleTutorial::SetText(std::string line) {
    text->SetText(std::move(line));
}

}  // namespace pelto
