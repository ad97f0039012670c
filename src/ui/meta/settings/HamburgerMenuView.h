#pragma once

#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "ui/toolkit/Namespaces.h"
#include "ui/toolkit/popups/Dimmer.h"

namespace Skerrow::Game::Views {

/// A panel that slides in from the right edge of the screen, on which it must be anchored and pivoted.
class HamburgerMenuView : public Engine::Component {
public:
    static constexpr float ShowDuration = 1;
    static constexpr float HideDuration = 0.5f;

    explicit HamburgerMenuView(Engine::Button& closeButton);
    void Initialize(Dimmer& dimmer) { _dimmer = dimmer; }

    void Show();
    void Hide();

private:
    Engine::RectTransform& _rectTransform;
    Engine::Handle<Dimmer> _dimmer;
    bool _shown = false;
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Game::Views
