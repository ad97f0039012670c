/*
 * Sends a login request whose success and error handlers report the outcome through onEnd.
 */
#include "ui/meta/settings/FacebookLogin.h"

#include "engine/di/SignalBus.h"
#include "engine/host/Console.h"

namespace Skerrow::Game::Views {

void StartFacebookLogin(Engine::SignalBus& signalBus, const Base::Owner& panel, From where,
                        std::function<void(bool loggedIn)> onEnd) {
    // Each handler holds its own copy of onEnd, which must not be empty, as calling an empty
    // std::function throws. The bus is held by reference and has to outlive the login.
    const auto onSuccess = [&signalBus, where, onEnd] {
        signalBus.Fire(SendFacebookConnectKTrackEvent{where});
        onEnd(true);
        Engine::Console::Log("Facebook Success");
    };
    const auto onError = [onEnd](const FacebookLoginStartSignal::Error& error) {
        onEnd(false);
        Engine::Console::Log("Facebook Error. Cause : " + error.Message);
    };
    signalBus.Fire(FacebookLoginStartSignal{panel.Guard(onSuccess), panel.Guard(onError)});
}

}  // namespace Skerrow::Game::Views
