/*
 * Declares a popup component that gets its widgets at construction and its services later through
 * Initialize. The public handlers bring in outside changes: one opens the popup, one refreshes the
 * opt-out button and one updates the badges. The private methods carry out what the buttons ask
 * for.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/model/signals/LegalSignals.h"
#include "ui/toolkit/popups/SkerrowPopup.h"

namespace Skerrow::Game {
class IKorvanePackageProvider;
}

namespace Skerrow::Game::Views {

/// The popup with the legal documents and the player's privacy choices.
class LegalView : public Engine::Component {
public:
    struct Look {
        Engine::Handle<SkerrowPopup> Popup;
        Engine::Handle<Engine::Button> TermsOfServiceButton;
        Engine::Handle<Engine::Button> PrivacyPolicyButton;
        Engine::Handle<Engine::Button> DataRequestButton;
        Engine::Handle<Engine::Button> DoNotSellMyInfoButton;
        Engine::Handle<Engine::Text> DoNotSellMyInfoText;
        Engine::Handle<Engine::GameObject> TosBadge;
        Engine::Handle<Engine::GameObject> PpBadge;
    };

    explicit LegalView(Look look) : _look(std::move(look)) {}
    void Initialize(IKorvanePackageProvider& packageProvider, Engine::SignalBus& signalBus, CCPAData& ccpaData,
                    DeploymentSettings& settings);

    void Show();

    void OnLegalPanel() { Show(); }
    // Keeps the button right if the state changes while the popup is open; Show refreshes it
    // anyway.
    void OnCCPAStateChange() { RefreshOptOutButton(); }
    void OnTosPPUpdated(const TosPpUpdateSignal& signal);

private:
    /// Opens a document, and reports it as read.
    void OpenDocument(const TosPpUpdateSignal& read, const std::string& url);
    // Sets both the visibility and the label of the opt-out button from the current state.
    void RefreshOptOutButton();
    // Returns at once; the page opens later, and not at all if no PIN arrives.
    void RequestOptOutPage();
    void OpenOptOutPage(const std::string& pin);

    Look _look;
    // These three stay null until Initialize and are not owned, so the services must outlive their
    // use here.
    IKorvanePackageProvider* _packageProvider = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    CCPAData* _ccpaData = nullptr;
};

}  // namespace Skerrow::Game::Views
