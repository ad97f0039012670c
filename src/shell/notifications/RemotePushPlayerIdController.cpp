/*
 * After each login, asks the push SDK for this device's id and fires a signal with it unless the
 * same id has been confirmed before. The confirmed id is kept in the preferences, so the check
 * also holds across restarts.
 */
#include "shell/notifications/RemotePushPlayerIdController.h"

#include "base/Text.h"
#include "engine/di/SignalBus.h"
#include "engine/host/Host.h"
#include "game/foundation/logging/Logger.h"
#include "platform/push/IPushSdk.h"

namespace Skerrow::Game::Notifications {

namespace {

// The name under which the id is stored: with another one, ids confirmed so far would not be
// found.
constexpr std::string_view ConfirmedIdKey = "OneSignalRemotePlayerId";

}  // namespace

RemotePushPlayerIdController::RemotePushPlayerIdController(Engine::SignalBus& signalBus,
                                                           IKorvanePackageProvider& packageProvider,
                                                           Platform::IPushSdk& pushSdk)
    : _signalBus(signalBus), _pushSdk(pushSdk) {
    Follow(packageProvider.OnKorvaneAuthenticate, [this] { LoginCompleted(); });
}

void RemotePushPlayerIdController::LoginCompleted() {
    _pushSdk.RequestIds(
        Guard([this](const std::string& playerId, const std::string&) { OneSignalIdsAvailable(playerId); }));
}

void RemotePushPlayerIdController::OneSignalIdsAvailable(const std::string& playerId) {
    Logging::Logger::Info("OneSignal playerId : " + Base::EscapeControls(playerId));
    // The stored id changes only on confirmation, so an id whose sending failed is signalled again
    // at the next login.
    if (playerId == Engine::Host::Current().Preferences().GetString(ConfirmedIdKey)) return;
    _signalBus.Fire(RemotePlayerIdSignal{.PlayerId = playerId});
}

void RemotePushPlayerIdController::OneSignalIdSentSuccessfully(const RemotePlayerIdSentSignal& signal) {
    // Stores the id that was sent, not the latest one. If the device has got a new id meanwhile,
    // the comparison above still finds a difference.
    Engine::Host::Current().Preferences().SetString(ConfirmedIdKey, signal.PlayerId);
}

}  // namespace Skerrow::Game::Notifications
