/*
 * Finds which interface elements a pixel touches, and lists what could be tapped now. Raycast
 * walks the tree of each canvas in the order of drawing and reverses the result, which is why
 * HandlerAt can start from the front. Controls asks HandlerAt about points on each button, so a
 * listed pixel has passed the same test of covering, masks and groups.
 */
#include "platform/ui/Ui.h"

#include "platform/base/Resettable.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

namespace pelto::Ui {
namespace {

/// Where a button is tried, in shares of its rectangle, so that one which is partly covered can still be pressed.
constexpr Vec2 PressPoints[] = {{0.5f, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}};

struct Listing {
    Signal<std::vector<Control>&> signal;
};
Resettable<Listing> listing;

/// Ignores depth. An element scaled to nothing covers nothing.
bool Covers(const SceneObject& object, const Rect& rect, const Vec2& pixel) {
    const glm::mat2 axes(object.WorldMatrix());
    // The pixel is taken into the object's own space, so turned and scaled elements are tested
    // exactly. A zero determinant has no inverse and is ruled out first.
    return glm::determinant(axes) != 0 && rect.Contains(glm::inverse(axes) * (pixel - Vec2(object.Position())));
}

bool TakesTouch(const SceneObject& object, const Rect& rect, const Vec2& pixel) {
    // An enabled button decides by its own widened rectangle, whatever its graphics say. It need
    // not be interactable, so one that is greyed out still covers what lies beneath.
    if (const Button* button = object.Get<Button>(); button && button->IsEnabled()) {
        return Covers(object, {rect.min - button->reach, rect.max + button->reach}, pixel);
    }
    const auto blocks = [](const Graphic* graphic) { return graphic->IsEnabled() && graphic->blocksTouches; };
    return Covers(object, rect, pixel) &&
           (object.Get<ScrollView>() || std::ranges::any_of(object.GetAll<Graphic>(), blocks));
}

/// Appends in the order of drawing.
void CollectHits(SceneObject& object, const Rect& parent, const Vec2& pixel, std::vector<SceneObject*>& hits) {
    if (const UiGroup* group = object.Get<UiGroup>(); group && group->IsEnabled() && !group->blocksTouches) {
        return;
    }
    const Rect rect = UiRect::RectOf(object, parent);
    if (TakesTouch(object, rect, pixel)) {
        hits.push_back(&object);
    }
    // A mask hides its children outside its rectangle but not itself, so it is tested after the
    // object has had its own chance to be hit.
    if (const Mask* mask = object.Get<Mask>(); mask && mask->IsEnabled() && !Covers(object, rect, pixel)) {
        return;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (Canvas::IsInPlace(object.Child(i))) {
            CollectHits(object.Child(i), rect, pixel, hits);
        }
    }
}

bool IsOnScreen(const Vec2& pixel) {
    return Rect{Vec2(0), Screen::Size()}.Contains(pixel);
}

std::optional<Vec2> PixelToPress(const Button& button) {
    const Rect rect = UiRect::RectOf(&button.Object());
    for (const Vec2& share : PressPoints) {
        const Vec2 pixel(button.Object().ToWorld({rect.min + rect.Size() * share, 0}));
        // Another handler in front, or a group that lets touches through, makes the answer differ
        // from this button, and the next point is tried.
        if (IsOnScreen(pixel) && HandlerAt<IPressHandler>(pixel) == &button) {
            return pixel;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<SceneObject*> Raycast(const Vec2& pixel) {
    std::vector<SceneObject*> hits;
    for (const Canvas* canvas : Canvas::Stack()) {
        CollectHits(canvas->Object(), UiRect::RectOf(canvas->Object().Parent()), pixel, hits);
    }
    std::ranges::reverse(hits);
    return hits;
}

std::vector<Control> Controls() {
    // The pixels come from world matrices, so positions have to be up to date before any button is
    // tried.
    Canvas::ArrangeAll();
    std::vector<Control> controls;
    for (const Button* button : Scene::FindAll<Button>()) {
        if (const std::optional<Vec2> pixel = button->interactable ? PixelToPress(*button) : std::nullopt) {
            controls.push_back({button->Name(), button->Object().Path(), *pixel});
        }
    }

    // Gathered apart from the buttons, because the filter demands that no element takes the pixel,
    // and a listed button is itself such an element.
    std::vector<Control> inWorld;
    ListingControls().Emit(inWorld);
    std::ranges::copy_if(inWorld, std::back_inserter(controls), [](const Control& control) {
        return IsOnScreen(control.pixel) && Raycast(control.pixel).empty();
    });
    return controls;
}

Signal<std::vector<Control>&>& ListingControls() {
    return listing->signal;
}

}  // namespace pelto::Ui
