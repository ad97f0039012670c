/*
 * Keeps the pressed state and the sprite in step: the state changes first, then the image, then
 * the event is raised, so listeners find both up to date.
 */
#include "ui/toolkit/widgets/PressButton.h"

#include <utility>

#include "engine/scene/GameObject.h"

namespace Skerrow::Helpers::UI {

PressButton::PressButton(Engine::Sprite normal, Engine::Sprite pressed)
    : _image(Object().GetComponent<Engine::Image>()), _normal(std::move(normal)), _pressed(std::move(pressed)) {
    ShowSprite();
}

void PressButton::Pressed() {
    // A second press in a row changes nothing and raises nothing.
    if (std::exchange(_isPressed, true)) return;
    ShowSprite();
    OnPressed.Raise();
}

void PressButton::Normal() {
    if (!std::exchange(_isPressed, false)) return;
    ShowSprite();
    OnNormal.Raise();
}

void PressButton::SetNormalSprite(Engine::Sprite sprite) {
    _normal = std::move(sprite);
    // Shows at once if the button is not pressed, else at its release.
    ShowSprite();
}

void PressButton::SetPressedSprite(Engine::Sprite sprite) {
    _pressed = std::move(sprite);
    ShowSprite();
}

void PressButton::ShowSprite() {
    _image.SetSprite(_isPressed ? _pressed : _normal);
}

}  // namespace Skerrow::Helpers::UI
