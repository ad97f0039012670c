/*
 * Declares a popup that is opened by a signal carrying the player's name and closed by acceptance.
 * The widgets come with the constructor, and the signal bus with Initialize.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/model/signals/LegalSignals.h"
#include "ui/toolkit/popups/SkerrowPopup.h"

namespace Skerrow::Game::Views {

/// Asks a returning player to accept the changed terms of service and privacy policy.
class TosPpUpdateView : public Engine::Component {
public:
    struct Look {
        Engine::Handle<SkerrowPopup> Popup;
        Engine::Handle<Engine::Text> TitleText;
        Engine::Handle<Engine::Button> AcceptButton;
        Engine::Handle<Engine::Button> TosButton;
        Engine::Handle<Engine::Button> PpButton;
    };

    explicit TosPpUpdateView(Look look) : _look(std::move(look)) {}
    void Initialize(Engine::SignalBus& signalBus, DeploymentSettings& settings);

    void ShowTosPpUpdateView(const ShowTosPpUpdateViewSignal& signal);
    // Public, so acceptance can also be triggered without the button, with the same effect.
    void AcceptTosPpView();

private:
    Look _look;
    // Null until Initialize and not owned; AcceptTosPpView uses it unchecked.
    Engine::SignalBus* _signalBus = nullptr;
};

}  // namespace Skerrow::Game::Views
