/*
 * Holds a two-state button that other code drives through Pressed and Normal; it listens to no
 * clicks itself.
 */
#pragma once

#include "base/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Helpers::UI {

/// Switches the image on its object between two sprites.
class PressButton : public Engine::Component {
public:
    PressButton(Engine::Sprite normal, Engine::Sprite pressed);

    bool IsPressed() const { return _isPressed; }
    void Pressed();
    void Normal();

    void SetNormalSprite(Engine::Sprite sprite);
    void SetPressedSprite(Engine::Sprite sprite);

    // Both events come only on a change of state, never for a repeated call.
    Base::Event<> OnNormal;
    Base::Event<> OnPressed;

private:
    void ShowSprite();

    // Looked up once, in the constructor.
    Engine::Image& _image;
    Engine::Sprite _normal;
    Engine::Sprite _pressed;
    bool _isPressed = false;
};

}  // namespace Skerrow::Helpers::UI
