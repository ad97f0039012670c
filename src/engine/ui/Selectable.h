#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

struct Keystroke;

/// Takes the presses on the graphics at and below its object, and is selected by them.
/// A plain one on a panel makes a press anywhere on the panel count as inside it.
class Selectable : public Widget {
public:
    /// One that is not interactable does nothing and looks so; a disabled one does nothing and looks as ever.
    /// Neither lets the press through to what lies behind.
    bool IsInteractable() const { return _interactable; }
    Selectable& SetInteractable(bool interactable);
    /// Active, enabled and interactable.
    bool IsUsable() const { return _interactable && IsActiveAndEnabled(); }

    bool IsSelected() const;
    /// For a text field this gives it the keyboard.
    void Select();

private:
    friend class UiInput;

    // Only a usable one is pressed; a press always ends in a release.
    virtual void OnPress(const Ray& /*pointer*/) {}
    virtual void OnRelease(bool /*clicked*/) {}
    virtual void OnDeselect() {}
    virtual void OnKeystroke(const Keystroke& /*stroke*/) {}
    virtual void OnSelect() {}

    bool _interactable = true;
};

}  // namespace Engine
