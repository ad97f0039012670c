#pragma once

#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"
#include "ui/toolkit/popups/Dimmer.h"
#include "ui/toolkit/popups/PopupDisplayBehaviour.h"

namespace Skerrow::Game::Views::UI::General {

/// Pops a panel up over the dimmer, and reports it so that it can be heard. The panel starts hidden.
class StandardSkerrowPopupDisplayBehaviour : public ScalingPopupDisplayBehaviour {
public:
    static constexpr float ShowDuration = 1;
    static constexpr float HideDuration = 0.25f;

    explicit StandardSkerrowPopupDisplayBehaviour(bool skipDimmer = false);

    void Initialize(Dimmer& dimmer, Engine::SignalBus& signalBus);

private:
    void Show() override;
    void Hide() override;

    bool _skipDimmer;
    Engine::Handle<Dimmer> _dimmer;
    Engine::SignalBus* _signalBus = nullptr;
};

/// Drops a panel that hangs from the top edge into view, to just below the notch. The panel starts hidden.
class SkerrowDropNotificationPopupDisplayBehaviour : public PopupDisplayBehaviour {
public:
    explicit SkerrowDropNotificationPopupDisplayBehaviour(bool skipDimmer = false);

    void Initialize(Dimmer& dimmer);

private:
    void Show() override;
    void Hide() override;

    bool _skipDimmer;
    Engine::RectTransform& _rectTransform;
    Engine::Handle<Dimmer> _dimmer;
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Game::Views::UI::General
