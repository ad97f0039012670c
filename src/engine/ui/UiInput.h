#pragma once

#include "engine/maths/Vector.h"

namespace Engine {

class Graphic;
class Selectable;

/// Hands the pointer and the keyboard to the widgets of the canvases.
class UiInput {
public:
    /// A finger was on a graphic when this frame began, even if its click has since removed that graphic.
    static bool IsTouchOverUi();
    /// The topmost graphic of any canvas that blocks the pointer at that point of the screen, or null.
    static Graphic* HitTest(Vector2 screenPoint);

    /// What was last pressed or given the keyboard; null after a press on anything else.
    static Selectable* Selected();
    static void Select(Selectable* selectable);
    /// A text field has the keyboard, so letter keys are not shortcuts.
    static bool IsTyping();

    /// Once a frame, after `Input::BeginFrame`.
    static void Dispatch();
    /// In its place, when something over all canvases has the pointer: a touch then counts as being on the interface.
    static void Intercept();

private:
    static void Press(const Graphic* graphic);
    static void Hold();
    static void EndPress(bool clicked);
};

}  // namespace Engine
