/*
 * Keeps the screen size in whole pixels, at least 1 each way, so that `Aspect` never divides by
 * zero.
 */
#include "platform/render/Screen.h"

#include "platform/base/Resettable.h"

namespace pelto {
namespace {

struct ScreenState {
    glm::ivec2 size{1280, 720};
};
Resettable<ScreenState> state;

}  // namespace

Vec2 Screen::Size() {
    return state->size;
}
int Screen::Width() {
    return state->size.x;
}
int Screen::Height() {
    return state->size.y;
}
// Divides the `Vec2`, as whole numbers would turn 1280 / 720 into 1.
float Screen::Aspect() {
    return Size().x / Size().y;
}
void Screen::SetSize(int width, int height) {
    state->size = glm::max(glm::ivec2(width, height), 1);
}

}  // namespace pelto
