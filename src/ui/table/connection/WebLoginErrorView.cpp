#include "ui/table/connection/WebLoginErrorView.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/Text.h"
#include "engine/di/SignalBus.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/logging/Logger.h"
#include "game/model/app/TutorialData.h"
#include "game/model/user/MyUserData.h"
#include "ui/table/loading/RenderTextureLoadingView.h"

namespace Skerrow::Game::Views::Screens {
namespace {

/// The address comes from the server, and any other kind could start any program.
bool IsWebOrStoreAddress(const std::string& address) {
    constexpr std::array Schemes{"https://", "http://", "market://", "itms-apps://"};
    const std::string lower = Base::ToLower(address);
    return std::ranges::any_of(Schemes, [&](const char* scheme) { return lower.starts_with(scheme); });
}

}  // namespace

WebLoginErrorView::WebLoginErrorView(Look look) : _look(std::move(look)) {}

void WebLoginErrorView::Initialize(RenderTextureLoadingView& renderTextureLoadingView, TutorialData& tutorialData,
                                   MyUserData& userData, Engine::SignalBus& signalBus) {
    _renderTextureLoadingView = renderTextureLoadingView;
    _tutorialData = &tutorialData;
    _userData = &userData;
    _signalBus = &signalBus;
    Object().SetActive(false);
}

void WebLoginErrorView::OnWebError(const ConnectionErrorSignal& signal) {
    // The card game is taught offline, and nothing waits for its login; the lessons of the main screen do.
    if (_tutorialData->State() == TutorialState::FirstTime && _tutorialData->CurrentStep() < TutorialStep::Building) {
        Logging::Logger::Info("Don't show anything on the popup!!!");
        return;
    }

    _renderTextureLoadingView->SetDisabled(false);
    _action = nullptr;
    _look.Button->Object().SetActive(false);

    switch (signal.Error) {
        case ConnectionError::ForceUpdate:
            Explain("GOOD NEWS", "NEW FEATURES ARE AVAILABLE. PLEASE UPDATE YOUR GAME.");
            OfferUpdate(signal.AdditionalData);
            break;
        case ConnectionError::Maintenance:
            Explain("MAINTENANCE BREAK", "THE SERVERS ARE UNDER MAINTENANCE. PLEASE TRY AGAIN LATER.");
            break;
        // Nothing tries this again by itself, and the same sign-up would be refused again: the player starts anew.
        case ConnectionError::SignUpRefused:
            Explain("SIGN-UP FAILED", "THE SERVER DID NOT ACCEPT THE SIGN-UP.");
            Offer("TRY AGAIN", [this] { TryAgain(); });
            break;
        default: Explain("CONNECTION ERROR", "CHECK YOUR INTERNET CONNECTION\nRETRYING...");
    }

    Object().SetActive(true);
    _look.Button->RectTransform().ParentRect()->RebuildLayout();
}

void WebLoginErrorView::OnConnectionStateChange(const ConnectionStateChangeSignal& signal) {
    if (signal.State != ConnectionState::NotConnected) Object().SetActive(false);
}

// This takes the presses on the button too, whose own click would do it a second time.
void WebLoginErrorView::OnUpdate() {
    if (Engine::Input::PointerDown() && _action) _action();
}

void WebLoginErrorView::Explain(std::string_view title, std::string_view content) {
    _look.TitleText->SetText(title);
    _look.ContentText->SetText(content);
}

void WebLoginErrorView::Offer(std::string_view caption, std::function<void()> action) {
    _look.Button->Object().SetActive(true).GetInChildren<Engine::Text>().SetText(caption);
    _action = std::move(action);
}

void WebLoginErrorView::OfferUpdate(const std::string& address) {
    if (IsWebOrStoreAddress(address)) {
        Offer("UPDATE", [address] { Engine::Host::Current().OpenUrl(address); });
    } else {
        Offer("UPDATE", nullptr);
        Logging::Logger::Warn("The link to the update is neither a web nor a store address");
    }
}

// Once: the error view stays until the login it starts is under way, and more presses would start more.
void WebLoginErrorView::TryAgain() {
    _action = nullptr;
    // A refused sign-up forgets the name that it sent, and a generated one lets the player in.
    if (_userData->Name().empty()) _userData->SetName(MyUserData::GenerateRandomNickname());
    _signalBus->Fire<ConnectionFlowStartSignal>();
}

}  // namespace Skerrow::Game::Views::Screens
