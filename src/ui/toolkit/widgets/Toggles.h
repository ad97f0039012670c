#pragma once

#include <string>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Helpers::UI {

/// A state that is on or off; it begins off.
class GenericToggle : public Engine::Component {
public:
    bool State() const { return _state; }
    void SetState(bool state);
    void Toggle() { SetState(!_state); }

    /// Only when the state changes.
    Base::Event<bool> OnToggle;

private:
    bool _state = false;
};

/// A switch whose handle slides from side to side when the button on its object is clicked.
class MechanicalToggle : public GenericToggle {
public:
    static constexpr float AnimationDuration = 0.25f;

    struct ViewParams {
        std::string Text;
        Engine::Sprite Sprite;
    };

    struct Look {
        Engine::Handle<Engine::Image> Handle;
        /// May be empty.
        Engine::Handle<Engine::Text> Text;
        /// How far the handle travels to each side.
        float HandleExtent = 0;
        ViewParams OffParams;
        ViewParams OnParams;
    };

    explicit MechanicalToggle(Look look);

private:
    void OnStart() override;

    void Refresh();

    Look _look;
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Helpers::UI
