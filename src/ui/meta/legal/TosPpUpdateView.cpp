/*
 * Greets the player by name in a popup, and on acceptance fires a signal and then dismisses the
 * popup. Initialize must come first, since accepting needs the signal bus.
 */
#include "ui/meta/legal/TosPpUpdateView.h"

#include "engine/di/SignalBus.h"
#include "engine/host/Host.h"
#include "game/model/app/DeploymentSettings.h"

namespace Skerrow::Game::Views {

void TosPpUpdateView::Initialize(Engine::SignalBus& signalBus, DeploymentSettings& settings) {
    _signalBus = &signalBus;
    Follow(_look.AcceptButton->OnClick, [this] { AcceptTosPpView(); });
    // Reading a document neither accepts it nor closes the popup; only the accept button does
    // both.
    Follow(_look.TosButton->OnClick, [&settings] { Engine::Host::Current().OpenUrl(settings.TermsOfServiceUrl); });
    Follow(_look.PpButton->OnClick, [&settings] { Engine::Host::Current().OpenUrl(settings.PrivacyPolicyUrl); });
}

void TosPpUpdateView::ShowTosPpUpdateView(const ShowTosPpUpdateViewSignal& signal) {
    _look.TitleText->SetLiteral("WELCOME BACK " + signal.UserName);
    _look.Popup->ShowSelf();
}

void TosPpUpdateView::AcceptTosPpView() {
    _signalBus->Fire<UpdatedTosPpAcceptedSignal>();
    _look.Popup->Dismiss();
}

}  // namespace Skerrow::Game::Views
