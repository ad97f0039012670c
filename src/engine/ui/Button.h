#pragma once

#include "base/Event.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// How a button shows its state. None of it changes the colours, sprites or positions that its objects hold.
struct ButtonLook {
    /// If set, these stand in for the sprite of the button's own image.
    Sprite Pressed;
    Sprite Disabled;
    /// How far its children go down while it is pressed.
    float Sink = 0;
    Color PressedTint{0.9f, 0.9f, 0.9f};
    /// Used where there is no `Disabled` sprite.
    float DisabledGreyscale = 1;

    /// For a button whose owner shows the state, or that is not seen at all.
    static ButtonLook Unchanging() { return {.PressedTint = Color::White, .DisabledGreyscale = 0}; }
};

/// Clicked by a press and a release on the graphics at or below its object.
class Button : public Selectable {
public:
    explicit Button(ButtonLook look = {});

    Button& SetLook(ButtonLook look);
    bool IsPressed() const { return _pressed; }

    Base::Event<> OnClick;
    Base::Event<> OnDown;
    /// After every `OnDown` and before `OnClick`; also when the press ends elsewhere or turns into scrolling.
    Base::Event<> OnUp;

private:
    void OnPress(const Ray& pointer) override;
    void OnRelease(bool clicked) override;
    void Restyle(Look& look) const override;

    ButtonLook _look;
    bool _pressed = false;
};

}  // namespace Engine
