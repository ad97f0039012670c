/*
 * Drives the legal popup: two buttons open documents, one fires a data request signal, and one
 * leads to the opt-out page. Opening a document also fires a signal that comes back to
 * OnTosPPUpdated and hides its badge. The opt-out page needs a PIN, so RequestOptOutPage covers
 * the screen, fetches the PIN, returns to the main thread and only then calls OpenOptOutPage.
 * Initialize must run before Show, which reads the privacy state.
 */
#include "ui/meta/legal/LegalView.h"

#include "base/Encoding.h"
#include "base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/host/Host.h"
#include "engine/scene/GameObject.h"
#include "game/model/app/CCPAData.h"
#include "game/model/app/DeploymentSettings.h"
#include "runtime/services/compliance/CompliancePackage.h"
#include "runtime/tasks/KTaskExtensions.h"
#include "runtime/threading/ThreadDispatcherBase.h"
#include "shell/sdk/IKorvanePackageProvider.h"
#include "shell/webview/WebViewUtils.h"

namespace Skerrow::Game::Views {
namespace {

using Korvane::Kdk::Services::Compliance::PinResult;

// None leaves the badge as it is, so a signal can report on one document without touching the
// other's badge.
void UpdateBadge(Engine::GameObject& badge, UpdateStatus status) {
    if (status != UpdateStatus::None) badge.SetActive(status == UpdateStatus::True);
}

}  // namespace

void LegalView::Initialize(IKorvanePackageProvider& packageProvider, Engine::SignalBus& signalBus, CCPAData& ccpaData,
                           DeploymentSettings& settings) {
    _packageProvider = &packageProvider;
    _signalBus = &signalBus;
    _ccpaData = &ccpaData;

    // The settings are captured by reference and the address is read at the click, so they must
    // live as long as this handler can run.
    Follow(_look.TermsOfServiceButton->OnClick,
           [this, &settings] { OpenDocument({.IsShowTos = UpdateStatus::False}, settings.TermsOfServiceUrl); });
    Follow(_look.PrivacyPolicyButton->OnClick,
           [this, &settings] { OpenDocument({.IsShowPp = UpdateStatus::False}, settings.PrivacyPolicyUrl); });
    Follow(_look.DataRequestButton->OnClick, [this] { _signalBus->Fire<GdprRequestDataFlowSignal>(); });
    Follow(_look.DoNotSellMyInfoButton->OnClick, [this] { RequestOptOutPage(); });
}

void LegalView::Show() {
    RefreshOptOutButton();
    _look.Popup->ShowSelf();
}

void LegalView::OnTosPPUpdated(const TosPpUpdateSignal& signal) {
    UpdateBadge(*_look.PpBadge, signal.IsShowPp);
    UpdateBadge(*_look.TosBadge, signal.IsShowTos);
}

void LegalView::OpenDocument(const TosPpUpdateSignal& read, const std::string& url) {
    _signalBus->Fire(read);  // This view is among the handlers, and so drops the badge.
    Engine::Host::Current().OpenUrl(url);
}

void LegalView::RefreshOptOutButton() {
    const CCPAState state = _ccpaData->State();
    // Only these two states offer a choice, and any other hides the button. The label names the
    // opposite of the current state: a player who has opted out is offered sharing again.
    _look.DoNotSellMyInfoButton->Object().SetActive(state == CCPAState::OptedOut || state == CCPAState::OptedIn);
    _look.DoNotSellMyInfoText->SetText(state == CCPAState::OptedOut ? "ENABLE LIMITED DATA SHARING"
                                                                    : "DO NOT SELL MY INFO");
}

void LegalView::RequestOptOutPage() {
    // A blank page covers the screen while the PIN is fetched, and finish takes it away on success
    // and failure alike.
    WebViewUtils::Show(WebViewUtils::BlankPage, true);

    // The cover must go even if this view has gone by then.
    const auto finish = [view = Engine::Handle(*this)](const Base::Task<PinResult>& request) {
        WebViewUtils::Hide();
        // The order matters: the handle is empty once the view is destroyed, and the result is
        // read only after the task has succeeded. A finished task can still carry a failed result,
        // hence the last check.
        if (view && request.IsSucceeded() && request.Result().IsSuccessful()) {
            view->OpenOptOutPage(request.Result().SuccessValue());
        }
    };
    Korvane::Core::Tasks::KTaskExtensions::Callback(
        _packageProvider->CompliancePackage().PinCache().Get(),
        [finish, mainThread = _packageProvider->ThreadDispatcher().Handle()](const Base::Task<PinResult>& request) {
            // The task may complete on another thread, while hiding the page and opening the
            // address belong on the main one. The dispatcher's handle was taken beforehand, so
            // nothing here reaches through the view.
            mainThread.Invoke([finish, request] { finish(request); });
        });
}

// The app id and the PIN are percent-encoded so that a reserved character cannot break the
// address: a PIN of a&b goes out as a%26b instead of ending the parameter at the a.
void LegalView::OpenOptOutPage(const std::string& pin) {
    // The address holds the PIN, so it must reach no log.
    Engine::Host::Current().OpenUrl(Base::Format("{0}app/{1}/player/{2}/ccpa?playerPin={3}", _ccpaData->Url,
                                                 Base::PercentEncode(_packageProvider->AppId()),
                                                 _packageProvider->Kid(), Base::PercentEncode(pin)));
}

}  // namespace Skerrow::Game::Views
