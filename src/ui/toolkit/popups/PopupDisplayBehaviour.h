#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "ui/toolkit/popups/Dimmer.h"
#include "ui/toolkit/popups/Popup.h"

namespace Tarnwick::Popups {

/// Makes the state of the popup on its object seen; add it after that popup.
class PopupDisplayBehaviour : public Engine::Component {
protected:
    PopupDisplayBehaviour();

private:
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Grows the popup out of nothing and shrinks it away again.
class ScalingPopupDisplayBehaviour : public PopupDisplayBehaviour {
public:
    float InDuration = 1;
    float OutDuration = 1;
    Engine::Easing InEase = Engine::Ease::OutElastic;
    Engine::Easing OutEase = Engine::Ease::OutElastic;

protected:
    void Show() override;
    void Hide() override;

private:
    Engine::OwnedTween _tween;
};

/// Darkens what lies behind the popup.
class DimmingPopupDisplayBehaviour : public PopupDisplayBehaviour {
public:
    void Initialize(Dimmer& dimmer) { _dimmer = dimmer; }

private:
    void Show() override;
    void Hide() override;

    Engine::Handle<Dimmer> _dimmer;
};

}  // namespace Tarnwick::Popups
