#pragma once

#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Skerrow::Game::Views {

/// One skin to choose on the build panel.
class BuildPanelOption : public Engine::Component {
public:
    BuildPanelOption(Engine::Handle<Engine::Button> button, Engine::Handle<Engine::Image> icon,
                     Engine::Handle<Engine::Image> selectedMarker)
        : _button(button), _icon(icon), _selectedMarker(selectedMarker) {}

    Engine::Button& Button() const { return *_button; }

    bool Selected() const { return _selected; }
    /// Also ends the blinking.
    void SetSelected(bool selected);
    /// Also takes the marker away at once.
    void SetSprite(Engine::Sprite sprite);
    void Blink();
    bool IsBlinking() const { return _blinkTween.IsActive(); }

private:
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<Engine::Image> _selectedMarker;
    bool _selected = false;
    Engine::OwnedTween _selectionTween;
    Engine::OwnedTween _blinkTween;
};

}  // namespace Skerrow::Game::Views
