/*
 * Turns a frame's raw input into calls on widgets. `Dispatch` gives keystrokes to the selected
 * text field, finds the graphic under the pointer, and then follows a press through `Press`,
 * `Hold` and `EndPress`. One gesture and one selection are shared by the whole program, held by
 * handles that are tested before use. A press on a row within a scroll view belongs to both until
 * the pointer has travelled far enough; then the row is released without a click and the view
 * scrolls.
 */
#include "engine/ui/UiInput.h"

#include <tuple>
#include <utility>

#include "engine/host/Console.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"

namespace Engine {
namespace {

/// Pixels that the pointer may travel on a scroll view before its press turns into scrolling.
constexpr float DragThreshold = 10;

/// All that lasts from one press to its release.
struct Gesture {
    Vector2 Start;
    Handle<Selectable> Pressed;
    Handle<ScrollView> Scroll;
    bool Scrolling = false;
};

Gesture gesture;
Handle<Selectable> selected;
bool touchOverUi = false;

// The nearest `T` at or above the graphic's object, so that a caption's press finds its button;
// null if there is no graphic.
template <class T>
T* Above(const Graphic* graphic) {
    return graphic ? graphic->Object().FindInParents<T>() : nullptr;
}

// Without a canvas or camera the result is a default ray.
Ray RayThrough(const Widget& widget, Vector2 screenPoint) {
    const auto* canvas = widget.Object().FindInParents<Canvas>();
    const Camera* camera = canvas ? canvas->Camera() : nullptr;
    return camera ? camera->ScreenRay(screenPoint) : Ray{};
}

/// Orders canvases as they are drawn; the later lies on top.
auto Stacking(const Canvas& canvas) {
    const Camera& camera = *canvas.Camera();
    return std::tuple(camera.Order(), canvas.SortingOrder(),
                      -Distance(canvas.Transform().Position(), camera.Transform().Position()));
}

}  // namespace

bool UiInput::IsTouchOverUi() {
    return touchOverUi && Input::TouchCount() > 0;
}

Graphic* UiInput::HitTest(Vector2 screenPoint) {
    const Canvas* top = nullptr;
    Graphic* topmost = nullptr;
    for (const Canvas* canvas : Canvas::All()) {
        Graphic* graphic = canvas->HitTest(screenPoint);
        // Only a strictly lower canvas is passed over, so of two that compare equal the later in
        // the list wins.
        if (!graphic || (top && Stacking(*canvas) < Stacking(*top))) continue;
        top = canvas;
        topmost = graphic;
    }
    return topmost;
}

Selectable* UiInput::Selected() {
    return selected.Get();
}

void UiInput::Select(Selectable* selectable) {
    Selectable* before = selected.Get();
    if (selectable == before) return;
    // Recorded before either callback runs, so both see the new selection when they ask
    // `Selected()`.
    selected = selectable;
    if (selectable) selectable->OnSelect();
    if (before) LogFaults([&] { before->OnDeselect(); });
}

bool UiInput::IsTyping() {
    return dynamic_cast<InputField*>(Selected()) && selected->IsUsable();
}

void UiInput::Intercept() {
    touchOverUi = true;
}

void UiInput::Dispatch() {
    if (dynamic_cast<InputField*>(Selected()) && !selected->IsUsable()) Select(nullptr);
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // Asked anew for each stroke, since handling one may end the typing, and the rest must
        // then go nowhere.
        if (IsTyping()) LogFaults([&] { selected->OnKeystroke(stroke); });
    }

    const bool turned = Input::Wheel() != 0;
    Graphic* under = Input::TouchCount() > 0 || turned ? HitTest(Input::PointerPosition()) : nullptr;
    touchOverUi = under != nullptr;
    if (auto* scroll = Above<ScrollView>(under); scroll && turned) scroll->Turn(Input::Wheel());

    if (Input::PointerDown()) {
        Press(under);
    } else if (Input::PointerHeld()) {
        Hold();
    } else if (Input::PointerUp()) {
        // The pointer may have moved since the last frame. Released 30 pixels away, it scrolls
        // here first, which ends the press unclicked and leaves nothing for `EndPress` below to
        // click.
        Hold();
        if (gesture.Scroll) gesture.Scroll->EndDrag();
        EndPress(Above<Selectable>(under) == gesture.Pressed.Get());
    }
}

void UiInput::Press(const Graphic* graphic) {
    gesture = {.Start = Input::PointerPosition(), .Scroll = Above<ScrollView>(graphic)};
    const Handle<Selectable> target = Above<Selectable>(graphic);
    Select(target.Get());

    if (gesture.Scroll) {
        // A press that catches a flying list is not meant for the row that happens to be passing.
        const bool caught = gesture.Scroll->IsFlying();
        gesture.Scroll->StopMovement();
        if (caught) return;
    }
    if (!target || !target->IsUsable()) return;
    gesture.Pressed = target;
    LogFaults([&] { target->OnPress(RayThrough(*target, gesture.Start)); });
}

void UiInput::Hold() {
    // A widget that became unusable during its press is released at once, without a click.
    if (gesture.Pressed && !gesture.Pressed->IsUsable()) EndPress(false);
    if (!gesture.Scroll || !gesture.Scroll->IsActiveAndEnabled()) return;

    ScrollView& scroll = *gesture.Scroll;
    if (!gesture.Scrolling) {
        // Travel of 6 pixels is still a press; at 10 scrolling begins, and it lasts until release
        // even if the pointer comes back.
        if (Distance(Input::PointerPosition(), gesture.Start) < DragThreshold) return;
        gesture.Scrolling = true;
        // The drag begins where the press did, not where the threshold was crossed.
        scroll.BeginDrag(RayThrough(scroll, gesture.Start));
    }
    scroll.Drag(RayThrough(scroll, Input::PointerPosition()));
    EndPress(false);
}

void UiInput::EndPress(bool clicked) {
    // Cleared before the call, so each press gets one `OnRelease`, even if its handler leads back
    // here.
    if (const Handle<Selectable> pressed = std::exchange(gesture.Pressed, nullptr)) {
        LogFaults([&] { pressed->OnRelease(clicked); });
    }
}

}  // namespace Engine
