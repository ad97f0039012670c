/*
 * Keeps track of whether a button is held, raises its events, and adjusts the look it is given to
 * match.
 */
#include "engine/ui/Button.h"

#include <algorithm>
#include <utility>

namespace Engine {

Button::Button(ButtonLook look) : _look(std::move(look)) {}

Button& Button::SetLook(ButtonLook look) {
    _look = std::move(look);
    return *this;
}

void Button::OnPress(const Ray&) {
    _pressed = true;
    OnDown.Raise();
}

void Button::OnRelease(bool clicked) {
    _pressed = false;
    OnUp.Raise();
    // Asked after `OnUp`, since a handler of that may have made the button unusable.
    if (clicked && IsUsable()) OnClick.Raise();
}

void Button::Restyle(Look& look) const {
    if (!IsInteractable()) {
        if (_look.Disabled) {
            look.Picture = &_look.Disabled;
        } else {
            // Never lessens a greyscale that the look already has.
            look.Greyscale = std::max(look.Greyscale, _look.DisabledGreyscale);
        }
    } else if (_pressed) {
        if (_look.Pressed) look.Picture = &_look.Pressed;
        look.Tint = look.Tint * _look.PressedTint;
        look.Sink = _look.Sink;
    }
}

}  // namespace Engine
